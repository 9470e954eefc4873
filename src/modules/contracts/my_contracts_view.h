#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "modules/contracts/records/get_project_my_contracts.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class AppText;
class CardListView;
class QStackedWidget;
class QVBoxLayout;
class TapCard;

// "MY CONTRACTS": the work orders given to contractor and consultant companies, of one project (and tower) or
// of all projects, page by page with a search, project and tower pickers, the totals and the cost to complete.
class MyContractsView final : public Screen {
    Q_OBJECT
public:
    // scope: project id (empty for all projects), towarId, project name ("ALL PROJECT"), origin, tower name.
    explicit MyContractsView(const ProjectScope& scope, QWidget* parent = nullptr);

    const ProjectScope& scope() const { return m_scope; }

protected:
    void initState() override;

private:
    using ContractList = get_project_my_contracts::ContractList;
    struct PageExtras {
        get_project_my_contracts::TotalBar totals;
        QList<get_project_my_contracts::OrderList> projects;
        QList<get_project_my_contracts::TowarList> towers;
    };
    bool fromSideMenu() const;
    void fetchProjectMyContracts(bool pulled = false);
    Fields pageFields(const QString& offset) const;
    void pageTaken();
    void _onRefresh();
    void openProjectPicker();
    void openTowerPicker();
    void pickProject(int index);
    void pickTower(int index);
    void redraw();
    QWidget* buildRow(int row, QWidget* parent);

    ProjectScope m_scope;
    PageScaffold m_frame;
    PagedList<ContractList> m_list;
    CardListView* m_view;
    QStackedWidget* m_listArea;
    QVBoxLayout* m_pickers;
    QVBoxLayout* m_footer;
    bool m_loaded = false;
    get_project_my_contracts::TotalBar m_totals;
    QList<get_project_my_contracts::OrderList> m_projects;
    QList<get_project_my_contracts::TowarList> m_towers;
    QString m_towerCaption = QStringLiteral("All Tower");
    std::optional<double> m_costToComplete = 0.0;
    QString m_searchWord;
    std::optional<PageExtras> m_pending;
};
