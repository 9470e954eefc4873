#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "modules/sales/records/get_all_sales_lead.h"
#include "modules/sales/records/sales_lead_filter.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class CardListView;
class IconButton;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class SalesLeadState;
class TapCard;
class AppText;

// The sales-lead register of a project and tower: status tabs with their counts, a search, the filter groups, the
// lead cards page by page, and the way to a lead's detail and to a new lead. What it shows outlives it: opened
// again for the same project and tower it starts from the leads, tab and search it left.
class SalesLeadPage final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name, origin ("Project"), tower name.
    explicit SalesLeadPage(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SalesLeadState& state() const;
    void loadAll();
    void getAllSalesLead();
    void getAllSalesLeadFilter();
    void getLeadFilter();
    void pageTaken();
    void arrived();
    void redraw();
    void chooseTab(int tab);
    void openFilter();
    void openLead(int row);
    void addLead();
    QWidget* buildCard(int row, QWidget* parent);

    ProjectScope m_scope;
    SalesLeadState* m_state = nullptr;
    PageScaffold m_frame;
    // The filter sheet's own, new at each opening.
    QList<sales_lead_filter::FilterList> m_appliedFilters;
    int m_filterGroupIndex = 0;
    QString m_filterSearch;
    // The reply of the page under way, taken in only when the list takes its page.
    std::optional<get_all_sales_lead::ResponseGetAllSalesLead> m_pending;

    CardListView* m_view;
    QStackedWidget* m_listArea;
    IconButton* m_filter;
    QPushButton* m_add;
    QLineEdit* m_search;
    QList<TapCard*> m_tabs;
    QList<AppText*> m_tabTitles;
    QList<AppText*> m_tabCounts;
};
