#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "core/project_scope.h"
#include "core/records/get_order_history.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class CardListView;
class LoadingDialog;
class QStackedWidget;
class QVBoxLayout;

// "ORDER HISTORY": the purchase orders of the user's projects page by page, with a search, a project and a tower
// choice; a card opens its lines, its documents and its goods-received notes.
class OrderHistoryView final : public Screen {
    Q_OBJECT
public:
    // scope: project id (empty for all projects), towarId, project name ("ALL PROJECT"), origin, tower name.
    explicit OrderHistoryView(const ProjectScope& scope, QWidget* parent = nullptr);

    const ProjectScope& scope() const { return m_scope; }

protected:
    void initState() override;

private:
    Fields pageFields(const QString& offset) const;
    void fetchOrderHistory(bool overlay = false, bool pulled = false);
    void pageTaken();
    void _onRefresh();
    void redraw();
    void openProjectChoice();
    void openTowerChoice();
    void pickProject(int index);
    void pickTower(int index);
    QWidget* buildRow(int row, QWidget* parent);

    ProjectScope m_scope;   // as the shell made the page
    ProjectScope m_current; // the project and tower chosen now
    PageScaffold m_frame;
    PagedList<RccBookingHistory> m_list;
    CardListView* m_view;
    QStackedWidget* m_listArea;
    QVBoxLayout* m_choices;
    bool m_loaded = false;
    QPointer<LoadingDialog> m_overlay; // the busy overlay of a choice, until its page has come
    QString m_searchWord;
    QString m_towerLabel;
    QList<get_order_history::OrderList> m_projects;
    QList<get_order_history::OrderList> m_pendingProjects;
    QList<get_order_history::TowarList> m_towers;
};
