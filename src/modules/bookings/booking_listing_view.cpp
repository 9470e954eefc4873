/*
 * Shows one mode's bookings as a paged, searchable list with three totals below that double as
 * type tabs. Search word, type and filter are kept as members; changing one starts a new fetch,
 * and pageFields reads them when a request is built. The totals and filter choices of an answer
 * wait in m_pending until the list reports the page as loaded, then go to the screen together with
 * the rows. Tapping a row opens the booking form for a reservation, otherwise the details, and the
 * list is fetched again through the callback given to the navigator.
 */
#include "modules/bookings/booking_listing_view.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/timing.h"
#include "modules/bookingforms/bookingforms_openers.h"
#include "modules/bookings/booking_details_view.h"
#include "modules/bookings/booking_list_look.h"
#include "modules/bookings/view_documents_view.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/approval_list.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

using get_sale_buyer_request::ResponseGetSaleBuyerRequest;

namespace {
const QString kListingOperation = QStringLiteral("get-flat-buyer-request");
// These are the values sent as "type". Their order is shared with kTypeLabels, the totals and
// colours in redraw, and the tile lists, all read by the same index, so a new type needs an entry
// in each.
const QStringList kTypes{QStringLiteral("sold"), QStringLiteral("registered"), QStringLiteral("nonregistered")};
const QStringList kTypeLabels{QStringLiteral("Total Sold"), QStringLiteral("Registered"),
                              QStringLiteral("Non-Registered")};
} // namespace

BookingListingView::BookingListingView(const ProjectScope& scope, const QString& mode, bool gst,
                                       const QString& membershipFlag, const QString& plotSalesFlag, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_mode(mode)
    , m_gst(gst)
    , m_membershipFlag(membershipFlag)
    , m_plotSalesFlag(plotSalesFlag)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_list(this) {
    setObjectName(QStringLiteral("bookingListingView"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    column->addWidget(BookingListLook::titleRow(QStringLiteral("filterButton"), QStringLiteral("Filter"), 24,
                                                BookingListRules::listTitle(mode), [this] { selectFilterModal(); }));
    nameAfter(BookingListRules::listTitle(mode), NameFrom::Heading);

    const QString label = QStringLiteral("Search by Booking No. or Buyer's Name");
    column->addWidget(SearchField::band(RecordParts::searchField(
                                            this, [this](const QString& word) { search(word); }, label),
                                        16, 8));
    column->addWidget(RecordParts::divider());

    m_view = new CardListView;
    m_view->setObjectName(QStringLiteral("bookingList"));
    m_view->setAccessibleName(BookingListRules::listTitle(mode));
    m_view->setFactory([this](int row, QWidget* parent) { return buildRow(row, parent); });
    // Must exist before buildTotals runs, because that ends in redraw, which switches this area.
    m_listArea = RecordParts::listOrNone(m_view);
    column->addWidget(m_listArea, 1);
    column->addWidget(buildTotals());
    m_frame.stack()->setContent(content);
    // A retry takes the same path as a first load, with the current search, type and filter.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &BookingListingView::fetchSalesBookingRequested);

    m_list.setDelay(Timing::scaled(Timing::bookingsPagingDelayMs));
    m_list.setText([](const Booking& b) { return BookingListRules::rowName(b); });
    // The two functions split the work: the first builds the fields for an offset, the second
    // takes the answer apart into the rows with the next offset and the extras for the header
    // data.
    m_list.setLoader(Api::pages<ResponseGetSaleBuyerRequest, Booking>(
        this, kListingOperation, [this](const QString& offset) { return pageFields(offset); },
        [this](ResponseGetSaleBuyerRequest&& r) {
            QList<get_sale_buyer_request::OrderShort> filters = std::move(r.order_short);
            // Held back instead of written to the members at once, so totals and filters change
            // only when the page is accepted. Missing totals become empty texts.
            m_pending = Extras{r.total_sold.value_or(QString()), r.total_registered.value_or(QString()),
                               r.total_unregistered.value_or(QString()), std::move(filters)};
            // A search shows the first page of its matches only.
            const std::optional<QString> next = m_searchTerm.isEmpty() ? r.offset : std::nullopt;
            return Page<Booking>{std::move(r.flat_buyer_request), next};
        }));
    connect(&m_list, &PagedListBase::pageLoaded, this, &BookingListingView::pageTaken);
    // Drops the extras of a failed page so that a later page can't pick them up.
    connect(&m_list, &PagedListBase::pageFailed, this, [this] { m_pending.reset(); });
    m_frame.stack()->follow(&m_list);
    ApprovalList::bind(m_view, &m_list, true);
}

void BookingListingView::initState() {
    fetchSalesBookingRequested();
}

// Reads the members at the time of the call, so they must be set before a refresh. "status"
// follows the screen's mode, while "order_status" is the filter the user picked; the two are
// separate. An empty offset, as for a first page, is sent as "0".
Fields BookingListingView::pageFields(const QString& offset) const {
    return {{QStringLiteral("user_id"), userId()},
            {QStringLiteral("project_id"), m_scope.projectId},
            {QStringLiteral("towar_id"), m_scope.towarId},
            {QStringLiteral("status"), BookingListRules::statusForMode(m_mode)},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("offset"), offset.isEmpty() ? QStringLiteral("0") : offset},
            {QStringLiteral("search_data"), m_searchTerm},
            {QStringLiteral("type"), m_listType},
            {QStringLiteral("order_status"), m_filter},
            {QStringLiteral("gst_flag"), BookingListRules::bookingListGstFlag(m_gst)}};
}

// Every reload goes through here. The binding is renewed each time because the search word may
// have changed: with "A-12" applied paging is off, and once the word is cleared the next fetch
// turns it on again.
void BookingListingView::fetchSalesBookingRequested() {
    // Pull-to-refresh and load-more only while no search is applied.
    ApprovalList::bind(m_view, &m_list, m_searchTerm.isEmpty());
    m_list.refresh();
}

// Takes the extras once and clears them; without any, the former totals and filters stay. The
// redraw comes before showContent so that the content appears already up to date.
void BookingListingView::pageTaken() {
    if (m_pending) {
        m_totalSold = m_pending->totalSold;
        m_totalRegistered = m_pending->totalRegistered;
        m_totalUnregistered = m_pending->totalUnregistered;
        m_filters = std::move(m_pending->filters);
        m_pending.reset();
    }
    redraw();
    m_frame.stack()->showContent();
}

// Derives the whole look of the tiles from m_listType and the totals, so it can be called at any
// time after either changes. With "registered" chosen, that tile is black with white text, and the
// other two are white with black and red text.
void BookingListingView::redraw() {
    // Page 0 is the list, page 1 what stands in for it when there are no rows.
    m_listArea->setCurrentIndex(m_list.rowCount() == 0 ? 1 : 0);
    const QStringList totals{m_totalSold, m_totalRegistered, m_totalUnregistered};
    const QList<QColor> inks{Qt::black, BookingListLook::green, BookingListLook::red};
    // Bounded by the tiles that exist, not by the number of types.
    for (qsizetype i = 0; i < m_tiles.size(); ++i) {
        const bool current = kTypes.at(i) == m_listType;
        m_tiles.at(i)->setStyleSheet(current ? QStringLiteral("TapCard { background: black; }")
                                             : QStringLiteral("TapCard { background: white; }"));
        m_tiles.at(i)->setRingColor(current ? Qt::white : Qt::black);
        // The total is part of the spoken name, so it has to be set again whenever the total
        // changes.
        m_tiles.at(i)->setAccessibleName(kTypeLabels.at(i) + u' ' + totals.at(i));
        m_tiles.at(i)->setChosen(current);
        m_tileLabels.at(i)->setColor(current ? QColor(Qt::white) : inks.at(i));
        m_tileValues.at(i)->setColor(current ? QColor(Qt::white) : inks.at(i));
        m_tileValues.at(i)->setFullText(totals.at(i));
    }
}

// Fills the three parallel tile lists in one pass, so it must run once only; a second run would
// append further tiles that have no matching type.
QWidget* BookingListingView::buildTotals() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("totalsTiles"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (qsizetype i = 0; i < kTypes.size(); ++i) {
        if (i > 0)
            row->addWidget(BookingListLook::blackLine(true));
        auto* tile = new TapCard;
        tile->setChoice(QAccessible::PageTab);
        tile->setObjectName(QStringLiteral("typeTile"));
        tile->setRadius(0);
        // Without this attribute a plain QWidget subclass doesn't paint the background that redraw
        // sets through the style sheet.
        tile->setAttribute(Qt::WA_StyledBackground);
        auto* column = new QVBoxLayout(tile);
        column->setContentsMargins(8, 8, 8, 8);
        column->setSpacing(2);
        auto* label = new AppText(kTypeLabels.at(i), 15, Qt::black, Qt::AlignCenter, QFont::Medium);
        auto* value = new AppText(QString(), 15, Qt::black, Qt::AlignCenter, QFont::Bold);
        value->setObjectName(QStringLiteral("typeTotal"));
        // The total is empty until the first answer; reserving a line's height keeps the bar from
        // jumping when it arrives.
        value->setMinimumHeight(value->fontMetrics().height());
        column->addWidget(label);
        column->addWidget(value);
        // Copied so that the tap handler keeps its own value after the loop has moved on.
        const QString type = kTypes.at(i);
        connect(tile, &TapCard::tapped, this, [this, type] { chooseType(type); });
        row->addWidget(tile, 1);
        m_tiles << tile;
        m_tileLabels << label;
        m_tileValues << value;
    }
    auto* wrap = new QWidget;
    auto* column = new QVBoxLayout(wrap);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BookingListLook::blackLine());
    column->addWidget(bar);
    // Gives the new tiles their first colours and names before any answer has come.
    redraw();
    return wrap;
}

// The handlers keep the row number, not the booking pointer, since a refresh can replace the
// bookings while a card is still there. They look the booking up again when tapped.
QWidget* BookingListingView::buildRow(int row, QWidget* parent) {
    const Booking* booking = m_list.at(row);
    if (!booking)
        return nullptr;
    TapCard* card = BookingListLook::bookingCard(
        BookingListRules::bookingLines(*booking, m_gst, m_mode, m_membershipFlag), BookingListRules::rowName(*booking),
        [this, row] { openBooking(row); }, [this, row] { openDocuments(row); }, 16);
    card->setParent(parent);
    return card;
}

void BookingListingView::search(const QString& word) {
    m_searchTerm = word;
    fetchSalesBookingRequested();
}

// Redraws at once so that the tapped tile is marked before the answer arrives; until then the
// totals are those of the last page. The filter stays in force across types.
void BookingListingView::chooseType(const QString& type) {
    m_listType = type;
    // The field keeps what was typed; the list is no longer narrowed by it.
    m_searchTerm.clear();
    redraw();
    fetchSalesBookingRequested();
}

// The choices come from the last loaded page, so before the first answer the picker has no
// entries.
void BookingListingView::selectFilterModal() {
    QStringList names;
    // -1 means no entry is marked. An entry without an id counts as an empty one and matches an
    // empty filter.
    int chosen = -1;
    for (qsizetype i = 0; i < m_filters.size(); ++i) {
        names << m_filters.at(i).name.value_or(QString());
        if (m_filters.at(i).id.value_or(QString()) == m_filter)
            chosen = int(i);
    }
    // A copy, because a page that loads while the picker is open replaces m_filters, and the index
    // returned must still refer to the names shown.
    const QList<get_sale_buyer_request::OrderShort> filters = m_filters;
    RecordParts::showPicker(
        this, QStringLiteral("FILTER"), names, chosen,
        [self = QPointer(this), filters](int i) {
            // The picker can answer after this screen is gone, or with an index that is no entry;
            // both are ignored.
            if (self && i >= 0 && i < filters.size())
                self->chooseFilter(filters.at(i).id.value_or(QString()));
        },
        QStringLiteral("OKAY"));
}

// Drops the search word as well, so the filter applies to the full list and paging comes back. No
// redraw is needed here because the tiles don't show the filter.
void BookingListingView::chooseFilter(const QString& id) {
    m_filter = id;
    m_searchTerm.clear();
    fetchSalesBookingRequested();
}

// The row is looked up afresh and may no longer exist, in which case the tap does nothing.
void BookingListingView::openBooking(int row) {
    const Booking* booking = m_list.at(row);
    if (!booking)
        return;
    // Fetches again after the opened page, which may have changed the booking. The guarded pointer
    // covers the case that this screen has been destroyed by then.
    const auto reload = [self = QPointer(this)](const QVariant&) {
        if (self)
            self->fetchSalesBookingRequested();
    };
    if (m_mode == BookingListRules::kReserve) {
        // A reservation is completed in the booking form, with the tower's name for its title.
        BookingFormsOpeners::BookASaleNamed named;
        named.flatBuyerRequest = *booking;
        named.strBuyerID = booking->flat_buyer_id.value_or(QString());
        named.flatbuyerid = booking->flat_buyer_id.value_or(QString());
        named.flatidfk = booking->flat_id_fk.value_or(QString());
        navigator()->push(BookingFormsOpeners::bookASale(m_mode, m_scope, named), reload);
        return;
    }
    navigator()->push(new BookingDetailsView(m_scope, QString(), *booking, m_mode, m_membershipFlag), reload);
}

// Unlike openBooking, this passes no callback, so coming back from the documents doesn't reload
// the list. A missing buyer id or funding type is handed on as an empty text.
void BookingListingView::openDocuments(int row) {
    const Booking* booking = m_list.at(row);
    if (!booking)
        return;
    navigator()->push(new ViewDocumentsView(m_scope, booking->flat_buyer_id.value_or(QString()),
                                            booking->flat_funding_type.value_or(QString()), QString(), QString(),
                                            m_plotSalesFlag));
}
