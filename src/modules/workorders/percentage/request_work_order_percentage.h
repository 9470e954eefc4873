#pragma once

#include <QList>

#include "core/project_scope.h"
#include "modules/workorders/records/wsslabmasonrystructure.h"
#include "modules/workorders/workorder_flow.h"
#include "modules/workorders/workorder_rules.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class AppText;
class ChooserField;
class QLineEdit;
class QStackedWidget;
class ReorderList;

// The percentage breakdown: the total value divided into headings and sub-items by percentage, optionally
// generated from the project's slabs and masonry items; NEXT goes on when it adds up to 100 and to the value.
class RequestWorkOrderPercentage final : public Screen {
    Q_OBJECT
public:
    RequestWorkOrderPercentage(const ProjectScope& scope, const PercentageOrder& order, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void wsslabmasonrystructure();
    void updateContent();
    QWidget* headingBox(int heading);
    void percentageTyped(int heading, int item, const QString& text, QLineEdit* amount);
    void showTotals();
    void linkSlabMasonryType();
    void onListReorder(int from, int to);
    void next();

    ProjectScope m_scope;
    PercentageOrder m_order;
    PageScaffold m_frame;
    QList<WoHeading> m_headings;
    QList<wsslabmasonrystructure::ListElement> m_types;
    QString m_linkText;
    PercentageTotals m_totals;
    double m_totalValue = 0;
    bool m_noHeading = false;

    ChooserField* m_linkField;
    QStackedWidget* m_body;
    ReorderList* m_list;
    AppText* m_totalPercentage;
    AppText* m_totalAmount;
};
