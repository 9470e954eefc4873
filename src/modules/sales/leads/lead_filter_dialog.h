#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "modules/sales/records/sales_lead_filter.h"
#include "ui/frame/plain_dialog.h"

class ChoiceList;
class QLineEdit;
class QStandardItemModel;
class QVBoxLayout;
class TapCard;

// "FILTER": the groups at the left (a dot while one of its values is chosen), the chosen group's values at the
// right as check rows narrowed by "Search". A tap chooses at once, in the groups themselves. "RESET" clears every
// choice and stays open; "APPLY FILTER" applies and closes.
class LeadFilterDialog final : public PlainDialog {
    Q_OBJECT
public:
    // The groups, the group shown and the search are the lead list's; they outlive the dialog.
    LeadFilterDialog(QList<sales_lead_filter::FilterList>& groups, int& groupIndex, QString& search,
                     std::function<void()> onReset, std::function<void()> onApply, QWidget* parent = nullptr);

private:
    void redraw();
    void buildGroups();

    QList<sales_lead_filter::FilterList>& m_groups;
    int& m_groupIndex;
    QString& m_search;
    QVBoxLayout* m_groupColumn;
    QList<TapCard*> m_groupCards;
    QLineEdit* m_searchEdit;
    ChoiceList* m_values;
    QStandardItemModel* m_model;
    QList<int> m_shown;
};
