/*
 * Shows a slab's truck trips page by page, with a truck size filter above them and a bar of
 * royalty types below. Gestures, filters and a closed trip form change m_offset, m_truck or
 * m_royalty and then call getExcavationList, which reads those members when it runs. The newest
 * reply goes through take, which updates the held page and bars, and then redraw, which picks the
 * view. A change of filter must set the offset back to "0" first, or the request would continue
 * from a position in the former list.
 */
#include "modules/dailyreports/excavation/excavation_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/timing.h"
#include "modules/dailyreports/excavation/add_vehicle.h"
#include "modules/dailyreports/excavation/excavation_detail_page.h"
#include "modules/dailyreports/excavation/excavation_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/excavation_choice_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/layouts.h"
#include "ui/look/rows.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/event_watch.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/tap_card.h"

namespace {
const QString kList = QStringLiteral("excavation-list");
const QString kDefaults = QStringLiteral("default-excavation-value");

// Makes a black rule one pixel thick; the layout stretches it in the other direction.
QWidget* line(QWidget* parent, bool vertical = false) {
    auto* l = new QFrame(parent);
    if (vertical)
        l->setFixedWidth(1);
    else
        l->setFixedHeight(1);
    l->setStyleSheet(QStringLiteral("background: black; border: none;"));
    return l;
}

// The button is made without a parent and gets one when the caller adds it to a bar or layout.
QPushButton* blackButton(const QString& text, const QString& name) {
    auto* b = new BorderButton(text, nullptr,
                               BorderButton::Look{.textSize = 16,
                                                  .weight = QFont::DemiBold,
                                                  .fill = Qt::black,
                                                  .ink = Qt::white,
                                                  .line = Qt::white,
                                                  .radius = 4,
                                                  .padY = 6,
                                                  .padX = 16,
                                                  .focusLine = QColor(0x88, 0x88, 0x88)});
    b->setObjectName(name);
    return b;
}
} // namespace

ExcavationScreen::ExcavationScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                                   QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_slabNo(slabNo)
    , m_slabId(slabId)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_views(new QStackedWidget)
    , m_listBody(new QStackedWidget)
    , m_cards(new FlowView) {
    QPushButton* add = blackButton(tr("ADD VEHICLE"), QStringLiteral("addVehicleButton"));
    connect(add, &QPushButton::clicked, this, &ExcavationScreen::openAddVehicle);
    m_frame.bar()->addAction(add);
    m_frame.bar()->addSpacing(12);

    // The empty view: a plus in a circle above a black "ADD VEHICLE".
    auto* empty = new QWidget;
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch(1);
    auto* plus = new IconButton(QIcon(Glyph::pixmap(Glyph::Kind::Circle, Qt::black, 96)), 96, tr("Add vehicle"));
    plus->setObjectName(QStringLiteral("emptyAddButton"));
    {
        // The plus drawn into the circle.
        QPixmap pm = Glyph::pixmap(Glyph::Kind::Circle, Qt::black, 96);
        QPainter p(&pm);
        p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
        // The pixmap's width is in device pixels, but the painter draws in logical ones, so the
        // width is divided by the ratio. A 192 pixel pixmap at ratio 2 gives s = 96, and the
        // strokes run from 28.8 to 67.2.
        const qreal s = pm.width() / pm.devicePixelRatio();
        p.drawLine(QPointF(s / 2, s * 0.3), QPointF(s / 2, s * 0.7));
        p.drawLine(QPointF(s * 0.3, s / 2), QPointF(s * 0.7, s / 2));
        // Painting ends here so that the pixmap is no longer being drawn on when it is copied into
        // the icon.
        p.end();
        plus->setIcon(QIcon(pm));
    }
    connect(plus, &QToolButton::clicked, this, &ExcavationScreen::openAddVehicle);
    emptyColumn->addWidget(plus, 0, Qt::AlignHCenter);
    QPushButton* emptyAdd = blackButton(tr("ADD VEHICLE"), QStringLiteral("emptyAddVehicleButton"));
    connect(emptyAdd, &QPushButton::clicked, this, &ExcavationScreen::openAddVehicle);
    emptyColumn->addWidget(emptyAdd, 0, Qt::AlignHCenter);
    emptyColumn->addStretch(1);
    // Added first, so this is index 0 and the view shown until a page with trips arrives. redraw()
    // addresses the views by index, so the order of the addWidget calls matters.
    m_views->addWidget(empty);

    // The list view: the filter and heading row, a line, the cards.
    auto* list = new QWidget;
    auto* listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    auto* headingRow = new QHBoxLayout;
    headingRow->setContentsMargins(12, 6, 12, 6);
    QPixmap filterIcon(QStringLiteral(":/images/projectmanagement/filter-sort-icon.png"));
    // The icon is scaled to a height of 20 and keeps its proportions: 48 by 32 gives 48 * 20 / 32
    // = 30 wide. If the image did not load, a square of 20 is used.
    const int iconWidth = filterIcon.isNull() ? 20 : filterIcon.width() * 20 / qMax(1, filterIcon.height());
    auto* filter = new IconButton(QIcon(filterIcon), 20, tr("Filter truck size"));
    filter->setObjectName(QStringLiteral("truckFilterButton"));
    filter->setIconSize({iconWidth, 20});
    connect(filter, &QToolButton::clicked, this, &ExcavationScreen::truckSizeFilter);
    headingRow->addWidget(filter);
    auto* heading =
        new AppText(slabNo + QStringLiteral(" - Excavation"), 18, Qt::black, Qt::AlignHCenter, QFont::DemiBold);
    nameAfter(heading->fullText(), NameFrom::Heading);
    headingRow->addWidget(heading, 1);
    // A gap as wide as the filter button balances it on the right, so the heading is centred in
    // the whole row.
    headingRow->addSpacing(filter->sizeHint().width());
    listColumn->addLayout(headingRow);
    listColumn->addWidget(line(list));

    m_cards->setObjectName(QStringLiteral("tripCards"));
    FlowGeometry geometry;
    geometry.fillWidth = true;
    geometry.spacing = 0;
    {
        // Every card has six rows, whatever its vehicle type.
        QWidget probe;
        auto* column = new QVBoxLayout(&probe);
        column->setContentsMargins(0, 0, 0, 10);
        column->setSpacing(0);
        for (int i = 0; i < 6; ++i)
            column->addWidget(rowThreeText(QStringLiteral("Vehicle Type"), QString()));
        // The height is measured on a throwaway widget, so it follows the row's font and style. It
        // is six rows plus the bottom margin of 10, and the 1 is for the divider that
        // excavationCard() adds.
        geometry.cell = {0, column->sizeHint().height() + 1};
    }
    m_cards->setGeometrySpec(geometry);
    // Cards are built by index from m_trips when the view asks for them, so m_trips must be filled
    // before setCount() is called.
    m_cards->setFactory([this](int index, QWidget* parent) { return excavationCard(index, parent); });
    EventWatch::on(m_cards->viewport(), m_cards, {QEvent::Wheel, QEvent::MouseButtonRelease},
                   [this](QEvent* event) { return cardsViewportEvent(event); });
    // The cards are index 0 and the "No Record Found" text index 1, as redraw() expects.
    m_listBody->addWidget(m_cards);
    auto* noRecord = new AppText(tr("No Record Found"), 16, Qt::black, Qt::AlignCenter);
    noRecord->setObjectName(QStringLiteral("noRecordText"));
    m_listBody->addWidget(noRecord);
    listColumn->addWidget(m_listBody, 1);
    m_views->addWidget(list);
    m_frame.stack()->setContent(m_views);
    // A retry runs initState again, so both requests are repeated and the stack's expected count
    // is set anew.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &ExcavationScreen::initState);

    // The bottom bar: the strip of the shown truck size, then one cell per royalty type.
    m_bottom = new QWidget(this);
    m_bottom->setObjectName(QStringLiteral("excavationBottomBar"));
    m_bottom->setFixedHeight(110);
    auto* bottomColumn = new QVBoxLayout(m_bottom);
    bottomColumn->setContentsMargins(0, 0, 0, 0);
    bottomColumn->setSpacing(0);
    m_strip = new AppText(QString(), 15, Qt::white, Qt::AlignCenter, QFont::DemiBold);
    m_strip->setObjectName(QStringLiteral("truckStrip"));
    // A label does not paint its background by default; without this the white text would lack its
    // black strip.
    m_strip->setAutoFillBackground(true);
    QPalette stripPalette = m_strip->palette();
    stripPalette.setColor(QPalette::Window, Qt::black);
    m_strip->setPalette(stripPalette);
    m_strip->setFixedHeight(30);
    bottomColumn->addWidget(m_strip);
    m_cells = new QHBoxLayout;
    m_cells->setContentsMargins(0, 0, 0, 0);
    m_cells->setSpacing(0);
    bottomColumn->addLayout(m_cells, 1);
    // The bar stays hidden until redraw() finds that a list has been shown.
    m_bottom->hide();
    // The cast relies on the screen's own layout being a vertical box; the bar goes in as its last
    // item, below what is already there.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_bottom);
}

void ExcavationScreen::initState() {
    // The trips show once the filter's choices have come too.
    m_frame.stack()->expect(2);
    getDefaultList();
    getExcavationList();
}

void ExcavationScreen::keyPressEvent(QKeyEvent* event) {
    // The desktop's pull-to-refresh.
    if (event->matches(QKeySequence::Refresh)) {
        onRefresh();
        return;
    }
    Screen::keyPressEvent(event);
}

// The watch passes on just wheel and button release events, which is why the else branch can cast
// to a mouse event. Another event type added to the watch would need its own branch here.
bool ExcavationScreen::cardsViewportEvent(QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        // Pulling past the top refreshes, past the end loads the next page.
        QScrollBar* bar = m_cards->verticalScrollBar();
        // When the cards fit the view, the bar's minimum equals its maximum, so both the top and
        // the end flag are true. m_pulling tells the gesture that a reload is already under way.
        const PullGesture::Pull pull = m_pull.step(static_cast<QWheelEvent*>(event), bar->value() == bar->minimum(),
                                                   bar->value() == bar->maximum(), m_pulling);
        if (pull == PullGesture::Pull::Top)
            onRefresh();
        else if (pull == PullGesture::Pull::End)
            onLoadMore();
    } else {
        // A tap on the list's free space, off every card, starts a new trip.
        auto* e = static_cast<QMouseEvent*>(event);
        // childAt() returns null where no card lies under the pointer, so a click on a card is
        // left to the card's own handler.
        if (e->button() == Qt::LeftButton && !m_cards->viewport()->childAt(e->position().toPoint()))
            openAddVehicle();
    }
    return false;
}

// The three lists are kept for AddVehicle, which gets them when it is opened. The filter dialog
// takes its choices from m_filterBar, which comes with the trips.
void ExcavationScreen::getDefaultList() {
    Api::fetch<GetDefaultExcavationListResponse>(
        kDefaults, {{QStringLiteral("user_id"), userId()}}, this,
        [this](GetDefaultExcavationListResponse&& r) {
            m_vehicleTypes = std::move(r.vehicle_type);
            m_truckSizes = std::move(r.truck_size);
            m_royaltyTypes = std::move(r.type_royality);
            if (m_frame.stack()->arrived())
                m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

void ExcavationScreen::getExcavationList() {
    const QString offset = m_offset.isEmpty() ? QStringLiteral("0") : m_offset;
    // Worked out before sending and captured by the reply, because m_offset may have changed by
    // the time the answer arrives.
    const bool fromStart = offset == u"0";
    // Every request takes a new ticket, so quick filter taps can overlap and the reply to the
    // latest one wins, whatever order they arrive in.
    const Api::Latest::Ticket ticket = m_latest.next();
    QPointer<LoadingDialog> dialog = CustomLoading::open(this);
    Api::fetch<GetExcavationListResponse>(
        kList, excavationListFields(userId(), m_scope, m_slabId, m_royalty, offset, m_truck), this,
        [this, dialog, ticket, fromStart](GetExcavationListResponse&& r) {
            // The dialog is closed before the ticket is checked. Otherwise an outdated reply would
            // return early and leave its dialog on the screen.
            CustomLoading::close(dialog);
            if (!m_latest.isNewest(ticket))
                return;
            // Cleared by the newest request alone; an outdated reply leaves the flag set because a
            // later load is still running.
            m_pulling = false;
            // The widgets are brought up to date before the content is shown, so the former state
            // does not flash up.
            take(std::move(r), fromStart);
            if (m_frame.stack()->arrived())
                m_frame.stack()->showContent();
        },
        [this, dialog, ticket](const Api::Problem& problem) {
            CustomLoading::close(dialog);
            if (!m_latest.isNewest(ticket))
                return;
            m_pulling = false;
            m_frame.stack()->loadFailed(problem);
        });
}

// With trips on screen, an empty reply for offset "20" returns early and leaves them, while an
// empty reply for offset "0" goes on and clears the cards. An empty first reply before any trip
// was seen also returns, so the empty view stays.
void ExcavationScreen::take(GetExcavationListResponse&& page, bool fromStart) {
    const bool hasTrips = !page.final_excavalion_list.isEmpty();
    // An empty next page changes nothing; an empty first page empties a list that was shown, and the bar stays
    // so that the filter can be changed back.
    if (!hasTrips && !(fromStart && m_hasList))
        return;
    if (hasTrips) {
        // The service supplies the position of the next page. If it sends none, the next load
        // starts again from "0".
        m_offset = page.offset.value_or(QStringLiteral("0"));
        m_hasList = true;
    }
    // The page replaces the trips held so far instead of being added to them, so the cards show
    // one page at a time.
    m_trips = std::move(page.final_excavalion_list);
    // With no trips and no bar entries the former bar is kept, so that its cells can still be
    // tapped to leave a filter that matched nothing. The filter entries follow the same rule.
    if (hasTrips || !page.bottom_bar.isEmpty())
        m_bottomBar = std::move(page.bottom_bar);
    if (hasTrips || !page.filter_bar.isEmpty())
        m_filterBar = std::move(page.filter_bar);
    // Finds the entry for the current truck filter, for the strip's name and number. An entry
    // without an id counts as "" and so matches a cleared filter; when nothing matches, the former
    // entry stays.
    for (const get_excavation_list::BottomBar& entry : std::as_const(m_filterBar))
        if (entry.id.value_or(QString()) == m_truck)
            m_shownFilter = entry;
    redraw();
}

// m_hasList picks between the empty view and the list, and m_trips between the cards and the "No
// Record Found" text. After a filter without matches the list view therefore stays, with its
// heading, filter button and bar.
void ExcavationScreen::redraw() {
    m_views->setCurrentIndex(m_hasList ? 1 : 0);
    m_listBody->setCurrentIndex(m_trips.isEmpty() ? 1 : 0);
    m_cards->setCount(static_cast<int>(m_trips.size()));
    drawBottomBar();
    m_bottom->setVisible(m_hasList);
}

void ExcavationScreen::drawBottomBar() {
    m_strip->setFullText(QStringLiteral("Total Number of Trucks (") + m_shownFilter.name.value_or(QString()) +
                         QStringLiteral(") : ") + m_shownFilter.value.value_or(QString()));
    // The cells are built anew on each call, because their number, colours and texts may all have
    // changed.
    clearLayout(m_cells);
    for (int i = 0; i < m_bottomBar.size(); ++i) {
        const get_excavation_list::BottomBar& entry = m_bottomBar[i];
        // A divider goes before each cell but the first, so three cells get two dividers.
        if (i > 0)
            m_cells->addWidget(line(m_bottom, true));
        const QString id = entry.id.value_or(QString());
        // A missing id becomes "", so a cell without an id is the selected one while no royalty
        // filter is set.
        const bool selected = id == m_royalty;
        const QColor ink = selected ? Qt::white : Qt::black;
        auto* cell = new TapCard(m_bottom);
        cell->setObjectName(QStringLiteral("royaltyCell"));
        cell->setRadius(0);
        cell->setAutoFillBackground(true);
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Window, selected ? Qt::black : Qt::white);
        cell->setPalette(palette);
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(4, 4, 4, 4);
        column->setSpacing(0);
        const QString name = entry.name.value_or(QString());
        const QString quantity = bottomBarQuantity(entry.value);
        const QString trucks = QStringLiteral("(") + entry.truck_value.value_or(QString()) + QStringLiteral(" Trucks)");
        auto* nameText = new AppText(name, 14, ink, Qt::AlignHCenter, QFont::DemiBold);
        auto* quantityText = new AppText(quantity, 14, ink, Qt::AlignHCenter);
        quantityText->setObjectName(QStringLiteral("royaltyQuantity"));
        column->addWidget(nameText);
        column->addWidget(quantityText);
        column->addWidget(new AppText(trucks, 13, ink, Qt::AlignHCenter));
        // The three texts are joined into one name, so a screen reader announces the cell as a
        // single item.
        cell->setAccessibleName(name + u' ' + quantity + u' ' + trucks);
        connect(cell, &TapCard::tapped, this, [this, id] {
            m_offset = QStringLiteral("0");
            m_royalty = id;
            // The bar is redrawn at once so that the highlight moves with the tap instead of
            // waiting for the reply. Until then the quantities are the former ones.
            drawBottomBar();
            getExcavationList();
        });
        m_cells->addWidget(cell, 1);
    }
}

void ExcavationScreen::onRefresh() {
    // The flag is set before the delay, so further wheel steps during the wait are already seen as
    // part of a running pull.
    m_pulling = true;
    // The screen is the timer's context object, so the call is dropped if the screen is destroyed
    // during the delay. Offset and filter are reset inside it, right before they are read.
    QTimer::singleShot(Timing::scaled(Timing::slabPagingDelayMs), this, [this] {
        m_offset = QStringLiteral("0");
        m_truck.clear(); // the royalty filter stays
        getExcavationList();
    });
}

// The offset is left alone: it still holds the position that came with the last page, and that is
// where the next request starts.
void ExcavationScreen::onLoadMore() {
    m_pulling = true;
    QTimer::singleShot(Timing::scaled(Timing::slabPagingDelayMs), this, &ExcavationScreen::getExcavationList);
}

// Reloads from the first page once the form is closed, whatever result it returns, so a new trip
// can appear. The truck filter is cleared and the royalty filter is kept, as in onRefresh().
void ExcavationScreen::openAddVehicle() {
    navigator()->push(new AddVehicle(m_scope, m_slabNo, m_slabId, m_vehicleTypes, m_truckSizes, m_royaltyTypes),
                      [self = QPointer(this)](const QVariant&) {
                          if (!self)
                              return;
                          self->m_offset = QStringLiteral("0");
                          self->m_truck.clear();
                          self->getExcavationList();
                      });
}

void ExcavationScreen::truckSizeFilter() {
    QList<ExcavationChoiceDialog::Choice> choices;
    for (const get_excavation_list::BottomBar& entry : std::as_const(m_filterBar))
        choices.append({entry.id, entry.name.value_or(QString())});
    QPointer<ExcavationScreen> self(this);
    // The dialog reads and writes the choice through callbacks on m_truck. The guarded pointer
    // lets it outlive the screen: reading then gives an empty string and writing does nothing.
    auto* dialog = new ExcavationChoiceDialog(
        tr("FILTER TRUCK SIZE"), choices, [self] { return self ? self->m_truck : QString(); },
        [self](const ExcavationChoiceDialog::Choice& c) {
            if (self)
                self->m_truck = c.id.value_or(QString());
        },
        false);
    QPointer<ExcavationChoiceDialog> guard(dialog);
    dialog->addButton(tr("CLOSE"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    dialog->addButton(tr("Filter"), [self, guard] {
        if (guard)
            guard->closeDialog();
        if (!self)
            return;
        // The choice is already in m_truck by now, so what remains is to go back to the first page
        // and send the request.
        self->m_offset = QStringLiteral("0");
        self->getExcavationList();
    });
    navigator()->pushDialog(dialog);
}

QWidget* ExcavationScreen::excavationCard(int index, QWidget* parent) {
    // An index outside the held page gives no card, which guards the lookup below.
    if (index < 0 || index >= m_trips.size())
        return nullptr;
    // Copied, because take() may replace m_trips while the card is still there, and the tap
    // handler needs the trip that the card was drawn from.
    const FinalExcavalionList trip = m_trips[index];
    auto* card = new TapCard(parent);
    card->setObjectName(QStringLiteral("tripCard"));
    card->setRadius(0);
    card->setAccessibleName(tr("Challan No %1").arg(trip.excavation_challan_no.value_or(QString())));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(0, 0, 16, 0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const auto& [title, value] : tripCardRows(trip, QDate::currentDate()))
        column->addWidget(rowThreeText(title, value));
    // The last row ("Date … by …") stands clear above the line that ends the card.
    column->addSpacing(10);
    row->addLayout(column, 1);
    auto* arrow = new QLabel(card);
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 20));
    row->addWidget(arrow, 0, Qt::AlignVCenter);
    auto* divider = line(card);
    divider->setParent(card);
    column->addWidget(divider);
    // The handler carries its own copy of the trip, so a tap opens the right one without looking
    // up an index in a list that may have changed.
    connect(card, &TapCard::tapped, this,
            [this, trip] { navigator()->push(new ExcavationDetailPage(m_scope, m_slabNo, m_slabId, trip)); });
    return card;
}
