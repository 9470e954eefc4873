/*
 * Declares a screen that keeps two record lists, bookings and orders, next to the search text and
 * the widgets that present them. The two fetch methods, the two draw methods and the two view
 * builders divide the work along the same line, one for the grades and one for the order history.
 * A segmented control and a stacked widget are held for the whole life of the screen.
 */
#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "core/records/get_order_history.h"
#include "modules/dailyreports/records/rcc_booking_details.h"
#include "modules/dailyreports/supplies_openers.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"

class AppText;
class FlowView;
class QGridLayout;
class QLineEdit;
class QStackedWidget;
class SegmentedControl;

// The material bookings of one slab: the grades estimated and ordered, and the purchase orders placed for it
// with a search; from here purchase requests start and the slab's lab reports open.
class OrderSuppliesScreen final : public Screen {
    Q_OBJECT
public:
    OrderSuppliesScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                        SuppliesRoutes routes = {}, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchAllRccBookingDetails();
    void fetchOrderHistory();
    void loaded();
    void drawGrades();
    void drawOrders();
    void onSearchTimer(const QString& typed);
    QWidget* orderCard(int index, QWidget* parent);
    void orderDetails(const RccBookingHistory& order);
    void viewDocs(const QList<QString>& names);
    QWidget* bookView();
    QWidget* historyView();

    ProjectScope m_scope;
    QString m_slabNo;
    QString m_slabId;
    SuppliesRoutes m_routes;
    PageScaffold m_frame;

    QList<BookingDetail> m_bookings;
    QList<RccBookingHistory> m_orders;
    bool m_noRecord = false;
    QString m_search;
    Api::Latest m_latest;

    SegmentedControl* m_views;
    QStackedWidget* m_pages;
    // These four start as null, unlike the two pointers above, so code that may run before the
    // views exist has to allow for that.
    QGridLayout* m_grades = nullptr;
    QLineEdit* m_searchField = nullptr;
    AppText* m_noRecordText = nullptr;
    FlowView* m_cards = nullptr;
};
