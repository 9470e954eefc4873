/*
 * Turns one get-flat-status reply into a list of floor cards, and taps on their units into a
 * choice, a resumed reservation or a look at the booking. The floors are kept in m_floors and
 * their names in a string list model whose rows drive the card factory, so both must hold the same
 * floors in the same order. SalesRules::unitTap picks each tile's tap from the unit, the two
 * dashboard flags and the user id in the reply. Chosen flats gather in m_chosen until the bottom
 * button hands them to a booking form.
 */
#include "modules/sales/available_inventory.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStringListModel>
#include <QVBoxLayout>

#include "core/rules/booking_modes.h"
#include "modules/bookingforms/bookingforms_openers.h"
#include "modules/bookings/bookings_openers.h"
#include "modules/sales/unit_tile.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/bottom_buttons.h"
#include "ui/parts/table_look.h"
#include "ui/widgets/glyph.h"

using namespace flat_status;
using SalesRules::UnitTap;

namespace {
// The booking forms are given the tower's id, not its name.
ProjectScope withoutTowerName(ProjectScope scope) {
    // The scope came in by value, so m_scope keeps its tower name for the booking details screen.
    scope.towerName.clear();
    return scope;
}
} // namespace

// Builds the page around an empty model and asks for nothing yet; the first request starts in
// initState(), and a retry after a failure repeats that same request.
AvailableInventory::AvailableInventory(const ProjectScope& scope, const QString& membershipFlag,
                                       const QString& salesAccountFlag, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_membershipFlag(membershipFlag)
    , m_salesAccountFlag(salesAccountFlag)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("availableInventory"));
    m_frame.bar()->addIconAction(QStringLiteral("legendButton"), Glyph::icon(Glyph::Kind::Info, Qt::white, 26), 26,
                                 QStringLiteral("Legend"), [this] { showLegend(); });
    m_frame.setHeading(QStringLiteral("AVAILABLE INVENTORY"));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(TableLook::divider());
    m_list = new CardListView;
    m_list->setObjectName(QStringLiteral("floorList"));
    m_list->setSpacing(16);
    // The model supplies the number of rows and the signal that they changed; floorCard() reads
    // the name it draws from m_floors.
    m_floorNames = new QStringListModel(m_list);
    m_list->setFactory([this](int row, QWidget* parent) { return floorCard(row, parent); });
    m_list->setModel(m_floorNames);
    Theme::enableDragScroll(m_list);
    column->addSpacing(12);
    column->addWidget(m_list, 1);
    m_proceed = BottomButtons::bottomButton(QStringLiteral("PROCEED FOR BOOKING"), [this] { proceedForBooking(); });
    column->addWidget(m_proceed);
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &AvailableInventory::getFlatStatus);
}

void AvailableInventory::initState() {
    getFlatStatus();
}

void AvailableInventory::getFlatStatus() {
    m_frame.stack()->showLoading();
    Api::fetch<FlatStatusResponse>(
        QStringLiteral("get-flat-status"), scopeFields(m_scope), this,
        [this](FlatStatusResponse&& r) {
            // Stored before the names reach the model, because floorCard() passes this id to
            // unitTap() and a card built earlier would be judged with the old one.
            m_userId = r.user_id.value_or(QString());
            m_floors.clear();
            QStringList names;
            // An entry without its floor record has nothing to draw.
            for (FlatAvailableList& entry : r.flat_available_list)
                if (entry.floor_details) {
                    // The name is read before the record is moved away on the next line. Both
                    // lists grow in this one branch: of three entries whose second has no floor
                    // record, rows 0 and 1 remain, and row 1 is the third entry in both.
                    names << entry.floor_details->floor_name.value_or(QString());
                    m_floors << std::move(*entry.floor_details);
                }
            // Comes last because it resets the model, after which the view may ask for cards; by
            // then m_floors has to be complete.
            m_floorNames->setStringList(names);
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

// Builds the card of one floor: its name at the left, then a tile for each unit, wired to the
// action unitTap() allows. The outer widget exists for the side margins.
QWidget* AvailableInventory::floorCard(int row, QWidget* parent) {
    auto* wrap = new QWidget(parent);
    auto* margins = new QVBoxLayout(wrap);
    margins->setContentsMargins(50, 0, 50, 0);
    // A row without a floor yields an empty wrapper, not null.
    if (row < 0 || row >= m_floors.size())
        return wrap;
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("floorCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#floorCard { background: white; border: 1px solid #bdbdbd; "
                                       "border-radius: 6px; }"));
    auto* line = new QHBoxLayout(card);
    line->setContentsMargins(16, 16, 16, 16);
    line->setSpacing(0);
    const FloorDetails& floor = m_floors.at(row);
    AppText* name = TableLook::text(floor.floor_name.value_or(QString()), 16);
    name->setObjectName(QStringLiteral("floorName"));
    // 284 pixels plus the card's left margin of 16 put the first tile 300 from the card's edge, so
    // tiles line up from floor to floor whatever the length of the name.
    name->setFixedWidth(300 - 16);
    line->addWidget(name, 0, Qt::AlignTop);
    auto* area = new UnitTileArea;
    for (qsizetype i = 0; i < floor.flat_details.size(); ++i) {
        const FlatDetail& unit = floor.flat_details.at(i);
        const UnitTap tap = SalesRules::unitTap(unit, m_membershipFlag, m_salesAccountFlag, m_userId);
        // Both conditions are needed: a bookable unit that takes no tap still gets a
        // BookableUnitTile and is disabled in the last branch below, while a unit of another kind
        // with no tap becomes an inert tile.
        if (tap == UnitTap::Nothing && SalesRules::unitKind(unit) != SalesRules::UnitKind::Bookable) {
            area->addTile(new InertUnitTile(unit));
            continue;
        }
        // The tile is given the address of the record inside m_floors, where tapUnit() changes
        // isSelected. The records must therefore stay in place while their tiles are in use.
        auto* tile = new BookableUnitTile(&unit);
        tile->setObjectName(QStringLiteral("unitTile"));
        if (tap == UnitTap::Toggle)
            connect(tile, &TapCard::tapped, this, [this, row, i, tile] { tapUnit(row, int(i), tile); });
        else if (tap == UnitTap::BookReserve || tap == UnitTap::MembershipReserve)
            connect(tile, &TapCard::tapped, this, [this, row, i] { continueReservation(row, int(i)); });
        else if (tap == UnitTap::BookingDetails)
            connect(tile, &TapCard::tapped, this, [this, unit] {
                // This handler captured the whole unit by value, so it reads its own copy; the
                // toggle and reserve handlers keep indexes and look the record up in m_floors
                // again.
                const get_broker_details::FlatBuyerRequest& buyer = unit.flat_buyer_details.first();
                navigator()->push(BookingsOpeners::bookingDetails(
                    m_scope, buyer.flat_buyer_name.value_or(QString()) + u' ' + unit.flat_name.value_or(QString()),
                    buyer, BookingListRules::kSoldInventory, m_membershipFlag));
            });
        else
            // Sold units without a booking and the rest take no tap.
            tile->setEnabled(false);
        area->addTile(tile);
    }
    line->addWidget(area, 1);
    margins->addWidget(card);
    return wrap;
}

// Toggles one flat. The choice is held twice, as isSelected on the record and as an id in
// m_chosen, and the two must change together or the tiles would disagree with what the form
// receives.
void AvailableInventory::tapUnit(int floor, int unit, QWidget* tile) {
    if (floor >= m_floors.size() || unit >= m_floors.at(floor).flat_details.size())
        return;
    // A reference obtained through the non-const operators, so the flag is set in m_floors itself
    // and not on a copy.
    FlatDetail& u = m_floors[floor].flat_details[unit];
    const QString id = u.flat_id.value_or(QString());
    if (u.isSelected) {
        u.isSelected = false;
        // choose() below can refuse a flat; the flag then stays false and the tile remains
        // unselected.
        m_chosen.unchoose(id);
    } else if (m_chosen.choose(id, u.flat_area)) {
        u.isSelected = true;
    }
    // Repaints this tile alone; the model is not reset, so the cards and the scroll position stay
    // as they are.
    tile->update();
}

// Opens the form for the chosen flats, or does nothing while none is chosen. A set membership flag
// leads to the membership form, which is not given the ids.
void AvailableInventory::proceedForBooking() {
    if (m_chosen.ids().isEmpty())
        return;
    if (SalesRules::isSet(m_membershipFlag)) {
        // The membership form picks its own flats.
        navigator()->push(BookingFormsOpeners::membership(QStringLiteral("InventoryNew"), withoutTowerName(m_scope)));
        return;
    }
    BookingFormsOpeners::BookASaleNamed named;
    // Ids and area text come from the same m_chosen, so they describe the same flats. It is not
    // cleared here, and the choices are still there on coming back.
    named.flatNoIds = m_chosen.ids();
    named.totalflatAreaCount = m_chosen.text();
    // The form is given the tower's id, not its name.
    ProjectScope scope = m_scope;
    scope.towerName.clear();
    navigator()->push(BookingFormsOpeners::bookASale(QStringLiteral("InventoryNew"), scope, named));
}

// Reopens the form for a reserved unit with its first buyer record filled in. Stale indexes or a
// unit without a buyer end it quietly.
void AvailableInventory::continueReservation(int floor, int unit) {
    if (floor >= m_floors.size() || unit >= m_floors.at(floor).flat_details.size())
        return;
    const FlatDetail& u = m_floors.at(floor).flat_details.at(unit);
    // Has to precede first(), which requires a list that is not empty.
    if (u.flat_buyer_details.isEmpty())
        return;
    const get_broker_details::FlatBuyerRequest& booking = u.flat_buyer_details.first();
    if (SalesRules::isSet(m_membershipFlag)) {
        BookingFormsOpeners::MembershipNamed member;
        member.flatBuyerRequest = booking;
        member.strBuyerID = booking.flat_buyer_id.value_or(QString());
        navigator()->push(
            BookingFormsOpeners::membership(QStringLiteral("Reserve"), withoutTowerName(m_scope), member));
        return;
    }
    BookingFormsOpeners::BookASaleNamed named;
    named.flatBuyerRequest = booking;
    named.flatbuyerid = booking.flat_buyer_id.value_or(QString());
    named.flatidfk = booking.flat_id_fk.value_or(QString());
    named.strBuyerID = booking.flat_buyer_id.value_or(QString());
    // Just the tapped unit goes along: flats gathered in m_chosen play no part in resuming a
    // reservation.
    named.flatNoIds = QStringList{u.flat_id.value_or(QString())};
    ProjectScope scope = m_scope;
    scope.towerName.clear();
    navigator()->push(BookingFormsOpeners::bookASale(QStringLiteral("Reserve"), scope, named));
}

void AvailableInventory::showLegend() {
    auto* dialog = new PlainDialog(QStringLiteral("Info"), PlainDialog::Options{.titleBar = true});
    dialog->setObjectName(QStringLiteral("legendDialog"));
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(6);
    const QList<QPair<QString, QColor>> entries{
        {QStringLiteral("Available"), QColor(0x01, 0x6F, 0x01)},
        {QStringLiteral("Sold"), QColor(0xE5, 0x0C, 0x11)},
        {QStringLiteral("Reserved"), QColor(0x32, 0x5E, 0xA8)},
        {QStringLiteral("Podium/Parking"), QColor(0xF5, 0xAA, 0x42)},
        {QStringLiteral("Blocked/Fitness Center/Society/ Office"), QColor(0x9E, 0x9E, 0x9E)}};
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Dividers go between entries, so five entries get four.
        if (i > 0)
            column->addWidget(TableLook::divider());
        auto* line = new QHBoxLayout;
        auto* swatch = new QWidget;
        swatch->setFixedSize(20, 20);
        swatch->setAttribute(Qt::WA_StyledBackground);
        // name() writes the colour as #rrggbb, so 0x01, 0x6F, 0x01 becomes #016f01. The radius is
        // half the 20 pixel side, which makes the square a disc.
        swatch->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(entries.at(i).second.name()));
        line->addWidget(swatch);
        line->addSpacing(20);
        line->addWidget(TableLook::text(entries.at(i).first, 14), 1);
        column->addLayout(line);
    }
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(rows);
    // The size is fixed and the rows scroll inside it when they need more height.
    scroll->setFixedSize(400, 190);
    BottomButtons::setClosingBar(dialog, scroll, QStringLiteral("CLOSE"));
    navigator()->pushDialog(dialog);
}
