#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/purchases/records/get_status_of_supply_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class CardListView;
class FloatTextInputField;
class QStackedWidget;
class QVBoxLayout;
class SegmentedControl;

// "STATUS OF SUPPLY": the purchase orders a supplier delivers, of all projects or of one project and tower, page by
// page with a search, two sort tabs, a tower choice and the vendor's contacts.
class StatusOfSupplyView final : public Screen {
    Q_OBJECT
public:
    // scope: project id (empty for all projects), towarId, project name ("ALL PROJECT"), origin, tower name.
    explicit StatusOfSupplyView(const ProjectScope& scope, QWidget* parent = nullptr);

    const ProjectScope& scope() const { return m_scope; }

protected:
    void initState() override;

private:
    using Order = get_status_of_supply_list::RccBookingHistory;
    bool fromSideMenu() const;
    Fields pageFields(const QString& offset) const;
    void fetchPoStatusOfSupply(bool pulled = false);
    void pageTaken(bool replaced);
    void _onRefresh();
    void redraw();
    void sortBy(int tab);
    void openTowerChoice();
    void pickTower(int index);
    void showContacts(const Order& order);
    QWidget* buildRow(int row, QWidget* parent);

    ProjectScope m_scope;
    PageScaffold m_frame;
    PagedList<Order> m_list;
    CardListView* m_view;
    QStackedWidget* m_listArea;
    QVBoxLayout* m_towerRow;
    SegmentedControl* m_tabs;
    bool m_loaded = false;
    int m_sort = 0;     // 0 "Sort By Recent", 1 "Sort By P.O. No."
    QList<int> m_shown; // the rows in display order
    QString m_searchWord;
    QString m_towerName = QStringLiteral("All Tower");
    QList<get_status_of_supply_list::TowarList> m_towers;
    QList<get_status_of_supply_list::TowarList> m_pendingTowers;
};
