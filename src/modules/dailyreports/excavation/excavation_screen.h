#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/dailyreports/records/get_default_excavation_list.h"
#include "modules/dailyreports/records/get_excavation_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"
#include "ui/widgets/pull_gesture.h"

class AppText;
class FlowView;
class QHBoxLayout;
class QStackedWidget;

// The truck trips of one slab, a page at a time, with the service's totals per royalty type and filters by
// royalty type and truck size.
class ExcavationScreen final : public Screen {
    Q_OBJECT
public:
    ExcavationScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                     QWidget* parent = nullptr);

protected:
    void initState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool cardsViewportEvent(QEvent* event);
    void getExcavationList();
    void getDefaultList();
    void take(GetExcavationListResponse&& page, bool fromStart);
    void redraw();
    void drawBottomBar();
    void onRefresh();
    void onLoadMore();
    void openAddVehicle();
    void truckSizeFilter();
    QWidget* excavationCard(int index, QWidget* parent);

    ProjectScope m_scope;
    QString m_slabNo;
    QString m_slabId;
    PageScaffold m_frame;

    QString m_royalty;
    QString m_truck;
    QString m_offset = QStringLiteral("0");
    bool m_hasList = false; // a page with trips has been shown
    QList<FinalExcavalionList> m_trips;
    QList<get_excavation_list::BottomBar> m_bottomBar;
    QList<get_excavation_list::BottomBar> m_filterBar;
    get_excavation_list::BottomBar m_shownFilter;
    QList<TruckSize> m_vehicleTypes;
    QList<TruckSize> m_truckSizes;
    QList<TruckSize> m_royaltyTypes;
    Api::Latest m_latest;
    PullGesture m_pull{240}; // the wheel past either end: two notches make a pull
    bool m_pulling = false;  // a pull's request has not come back yet

    QStackedWidget* m_views;    // the empty view or the list
    QStackedWidget* m_listBody; // the cards or "No Record Found"
    FlowView* m_cards;
    QWidget* m_bottom;
    AppText* m_strip;
    QHBoxLayout* m_cells;
};
