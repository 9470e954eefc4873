/*
 * Lets the user choose plots on a map and take them to booking. The reply to
 * getPlotingDisplayStatus fills m_plots and m_outlines, which the map draws and whose positions it
 * reports back through plotTapped. tapPlot then either opens an existing booking or switches a
 * plot in or out of m_choice, the list that both bottom buttons pass on. bookChosenPlots stands
 * outside the class because the details screen uses it too.
 */
#include "modules/sales/plot_display_view.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app_services.h"
#include "core/network_handler.h"
#include "core/rules/booking_modes.h"
#include "core/rules/sales_rules.h"
#include "modules/bookingforms/bookingforms_openers.h"
#include "modules/bookings/bookings_openers.h"
#include "modules/sales/plot_details_view.h"
#include "modules/sales/plot_map_view.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/pictures.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/bottom_buttons.h"

using namespace get_plot_listing;

PlotDisplayView::PlotDisplayView(const ProjectScope& scope, const QString& membershipFlag, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_membershipFlag(membershipFlag)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("plotDisplayView"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_map = new PlotMapView;
    connect(m_map, &PlotMapView::plotTapped, this, &PlotDisplayView::tapPlot);
    column->addWidget(m_map, 1);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    bar->addWidget(BottomButtons::bottomButton(QStringLiteral("VIEW DETAILS"), [this] { viewDetails(); }), 1);
    bar->addWidget(BottomButtons::bottomButton(QStringLiteral("PROCEED FOR BOOKING"), [this] { proceedForBooking(); }),
                   1);
    column->addLayout(bar);
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &PlotDisplayView::getPlotingDisplayStatus);
}

void PlotDisplayView::initState() {
    getPlotingDisplayStatus();
}

void PlotDisplayView::getPlotingDisplayStatus() {
    m_frame.stack()->showLoading();
    Api::fetch<ResponseGetPlotListing>(
        QStringLiteral("get-plot-flat"), scopeFields(m_scope), this,
        [this](ResponseGetPlotListing&& r) { take(std::move(r)); }, m_frame.stack()->failure());
}

void PlotDisplayView::take(ResponseGetPlotListing&& r) {
    // A plot whose points cannot be read has no outline to draw or tap; the other plots still show.
    QList<QPainterPath> outlines;
    // Each plot adds exactly one entry, an empty path if need be, so outline i belongs to plot i.
    // Skipping an unreadable plot would shift the later ones and make a tap act on the wrong plot.
    // This runs before the list is moved out of the reply.
    for (const PlotDetail& plot : std::as_const(r.plot_details))
        outlines << SalesRules::outline(plot.plot_points).value_or(QPainterPath());
    m_plots = std::move(r.plot_details);
    // Yellow means chosen here: a mark the reply brings along chose nothing.
    for (PlotDetail& plot : m_plots)
        plot.selected.clear();
    m_outlines = outlines;
    // Only plot_details was moved from, so the rest of the reply can still be read here.
    m_drawingUrl = r.plot_drawing.value_or(QString());
    // The map is given the address of m_plots, which lets tapPlot change a mark in place and
    // merely ask for a refresh.
    m_map->setPlots(&m_plots, m_outlines);
    m_loaded = true;
    m_frame.stack()->showContent();
    // Comes last so that the plots can be seen and tapped while the picture is still on its way.
    loadDrawing();
}

void PlotDisplayView::loadDrawing() {
    const QUrl url(m_drawingUrl);
    // The drawing comes only from the web: never a file or another scheme the reply might name.
    if (!SalesRules::isWebAddress(url))
        return;
    // A failed download is passed over quietly: the plots remain usable, just without the drawing
    // behind them.
    services().network.get(url, this, [this](const HttpResponse& r) {
        if (r.statusOk())
            m_map->setDrawing(Pictures::decode(r.bytes, QSize()));
    });
}

// The plot's status decides what a tap does: sold opens its booking, reserved continues the
// reservation, available toggles the choice, and any other status is ignored. Taps before the
// first reply or outside the list do nothing.
void PlotDisplayView::tapPlot(int index) {
    if (!m_loaded || index < 0 || index >= m_plots.size())
        return;
    PlotDetail& plot = m_plots[index];
    // A sold plot's booking is the first of its unit record's.
    if (SalesRules::plotStatus(plot) == SalesRules::PlotStatus::Sold) {
        // Both lists must hold something before first() is called on them, since first() on an
        // empty list is undefined.
        if (plot.flat_details.isEmpty() || plot.flat_details.first().flat_buyer_details.isEmpty())
            return;
        const get_plot_listing::FlatDetail& unit = plot.flat_details.first();
        const get_broker_details::FlatBuyerRequest& buyer = unit.flat_buyer_details.first();
        navigator()->push(BookingsOpeners::bookingDetails(
            m_scope, buyer.flat_buyer_name.value_or(QString()) + u' ' + unit.flat_name.value_or(QString()), buyer,
            BookingListRules::kSoldInventory, m_membershipFlag));
        return;
    }
    if (SalesRules::plotStatus(plot) == SalesRules::PlotStatus::Reserved)
        return continueReservation(plot);
    if (SalesRules::plotStatus(plot) != SalesRules::PlotStatus::Available)
        return;
    const QString id = plot.flat_id.value_or(QString());
    // The mark on the plot decides the direction, and m_choice follows it.
    if (plot.selected == u"true") {
        plot.selected.clear();
        for (qsizetype i = 0; i < m_choice.size(); ++i)
            if (m_choice.at(i).flat_id == id) {
                // Leaving the loop right after the removal matters, because removeAt shifts the
                // later entries down.
                m_choice.removeAt(i);
                break;
            }
    } else {
        plot.selected = QStringLiteral("true");
        // New choices go to the end, so ids are sent in the order of tapping: plot 7 and then plot
        // 3 gives "7,3".
        m_choice.append({id, plot.flat_name.value_or(QString()), plot.flat_area.value_or(QString()),
                         plot.floor_number.value_or(QString())});
    }
    // Reached only after a toggle, as the other branches have returned by now.
    m_map->refreshPlots();
}

void PlotDisplayView::proceedForBooking() {
    if (m_choice.isEmpty()) {
        showCloseDialog(this, QString(), QStringLiteral("Please select a Plot."));
        return;
    }
    navigator()->push(bookChosenPlots(m_scope, m_membershipFlag, m_choice));
}

// Reopens a reserved plot's first booking in "Reserve" mode, in the membership form when the flag
// is set and in the sale form otherwise. Without a booking record there is nothing to continue,
// and the tap has no effect.
void PlotDisplayView::continueReservation(const PlotDetail& plot) {
    if (plot.flat_details.isEmpty() || plot.flat_details.first().flat_buyer_details.isEmpty())
        return;
    const get_broker_details::FlatBuyerRequest& booking = plot.flat_details.first().flat_buyer_details.first();
    ProjectScope withoutName = m_scope;
    withoutName.towerName.clear();
    if (SalesRules::isSet(m_membershipFlag)) {
        BookingFormsOpeners::MembershipNamed member;
        member.flatBuyerRequest = booking;
        member.strBuyerID = booking.flat_buyer_id.value_or(QString());
        navigator()->push(BookingFormsOpeners::membership(QStringLiteral("Reserve"), withoutName, member));
        return;
    }
    BookingFormsOpeners::BookASaleNamed named;
    named.flatBuyerRequest = booking;
    named.flatbuyerid = booking.flat_buyer_id.value_or(QString());
    // The unit id comes from the tapped plot, while the buyer id above comes from the booking.
    named.flatidfk = plot.flat_id.value_or(QString());
    ProjectScope scope = m_scope;
    scope.towerName.clear();
    navigator()->push(BookingFormsOpeners::bookASale(QStringLiteral("Reserve"), scope, named));
}

// Builds the form for a new booking and leaves it to the caller to push it. Callers check for an
// empty choice themselves.
QWidget* bookChosenPlots(const ProjectScope& scope, const QString& membershipFlag, const PlotChoices& choice) {
    ProjectScope withoutName = scope;
    withoutName.towerName.clear();
    // The membership form picks its own plots.
    if (SalesRules::isSet(membershipFlag))
        return BookingFormsOpeners::membership(QStringLiteral("InventoryNew"), withoutName);
    QStringList ids;
    for (const PlotChoice& plot : choice)
        ids << plot.flat_id;
    BookingFormsOpeners::BookASaleNamed named;
    named.flatNoIds = ids;
    // If one area cannot be read the form gets an empty total: "350.5" with an unreadable second
    // area gives "", not "350.5".
    named.totalflatAreaCount = SalesRules::choiceArea(choice).value_or(QString());
    // The form is given the tower's id, not its name.
    return BookingFormsOpeners::bookASale(QStringLiteral("InventoryNew"), withoutName, named);
}

void PlotDisplayView::viewDetails() {
    if (m_choice.isEmpty()) {
        showCloseDialog(this, QString(), QStringLiteral("Please select a Plot."));
        return;
    }
    // The details screen keeps its own copy of the choice, so it does not follow later changes to
    // m_choice.
    navigator()->push(new PlotDetailsView(m_scope, m_membershipFlag, m_choice));
}
