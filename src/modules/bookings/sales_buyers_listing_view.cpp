/*
 * Shows a searchable, paged list of bookings with a fixed total beneath it. The constructor wires
 * the pager: pageFields builds a request from the scope, the type id and the current search word,
 * the loader turns the answer into a page, and buildRow makes the cards. The first load, a retry,
 * a search and the return from a booking's details all go through fetchSalesBuyersList, which sets
 * the paging mode before it refreshes.
 */
#include "modules/bookings/sales_buyers_listing_view.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/timing.h"
#include "modules/bookings/booking_details_view.h"
#include "modules/bookings/booking_list_look.h"
#include "modules/bookings/view_documents_view.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/approval_list.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

using get_project_buyer_list::ResponseWsgetprojectbuyerlist;

SalesBuyersListingView::SalesBuyersListingView(const ProjectScope& scope, const QString& mode, bool gst,
                                               const QString& typeId, const QString& totalAmount, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_mode(mode)
    , m_gst(gst)
    , m_typeId(typeId)
    , m_totalAmount(totalAmount)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_list(this) {
    setObjectName(QStringLiteral("salesBuyersListingView"));
    // The type id picks the title that serves the heading, the screen's name, the list's
    // accessible name and the bottom bar.
    const BookingListRules::BuyerType type = BookingListRules::buyerType(typeId);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BookingListLook::heading(type.title));
    nameAfter(type.title.trimmed(), NameFrom::Heading);
    column->addWidget(BookingListLook::blackLine());
    auto* field = RecordParts::searchField(
        this, [this](const QString& word) { search(word); }, QStringLiteral("Search by Booking No. or Buyer's Name"));
    column->addWidget(SearchField::band(field, 60, 8));
    column->addWidget(BookingListLook::blackLine());

    m_view = new CardListView;
    m_view->setObjectName(QStringLiteral("buyerList"));
    m_view->setAccessibleName(type.title.trimmed());
    m_view->setFactory([this](int row, QWidget* parent) { return buildRow(row, parent); });
    m_listArea = RecordParts::listOrNone(m_view);
    column->addWidget(m_listArea, 1);

    // The amount is the text the caller passed in, not a sum of the rows, so it stays the same
    // while a search narrows the list.
    auto* bottom =
        new AppText(type.title + QStringLiteral("  :  ") + totalAmount, 16, Qt::white, Qt::AlignCenter, QFont::Medium);
    bottom->setObjectName(QStringLiteral("buyersTotal"));
    bottom->setAutoFillBackground(true);
    QPalette black = bottom->palette();
    black.setColor(QPalette::Window, Qt::black);
    bottom->setPalette(black);
    bottom->setContentsMargins(8, 12, 8, 12);
    column->addWidget(bottom);
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &SalesBuyersListingView::fetchSalesBuyersList);

    m_list.setDelay(Timing::scaled(Timing::bookingsPagingDelayMs));
    m_list.setText([](const Booking& b) { return BookingListRules::rowName(b); });
    // The fields come from a lambda, so a request carries the search word as it is at that time
    // and not as it was when the screen was built.
    m_list.setLoader(Api::pages<ResponseWsgetprojectbuyerlist, Booking>(
        this, QStringLiteral("get-project-buyer-list"), [this](const QString& offset) { return pageFields(offset); },
        [this](ResponseWsgetprojectbuyerlist&& r) {
            // A search shows the first page of its matches only.
            const std::optional<QString> next = m_searchTerm.isEmpty() ? r.offset : std::nullopt;
            // Without a search the service's offset becomes the next one. During a search nullopt
            // ends the paging, even if the answer carried an offset.
            return Page<Booking>{std::move(r.project_buyer_details_list), next};
        }));
    connect(&m_list, &PagedListBase::pageLoaded, this, [this] {
        // Index 0 is the list and index 1 stands for no rows. It is set after each loaded page, so
        // the list comes back when a later search finds something.
        m_listArea->setCurrentIndex(m_list.rowCount() == 0 ? 1 : 0);
        m_frame.stack()->showContent();
    });
    m_frame.stack()->follow(&m_list);
    // The search word is still empty here, so paging starts out allowed; fetchSalesBuyersList
    // binds again with the state of its own moment.
    ApprovalList::bind(m_view, &m_list, true);
}

void SalesBuyersListingView::initState() {
    fetchSalesBuyersList();
}

Fields SalesBuyersListingView::pageFields(const QString& offset) const {
    // An empty offset goes out as "0", while one such as "20" goes out unchanged.
    return {{QStringLiteral("user_id"), userId()},
            {QStringLiteral("project_id"), m_scope.projectId},
            {QStringLiteral("towar_id"), m_scope.towarId},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("offset"), offset.isEmpty() ? QStringLiteral("0") : offset},
            {QStringLiteral("search_data"), m_searchTerm},
            {QStringLiteral("type_id"), m_typeId},
            {QStringLiteral("gst_flag"), BookingListRules::buyersListGstFlag(m_gst)}};
}

void SalesBuyersListingView::fetchSalesBuyersList() {
    // Pull-to-refresh and load-more only while no search is applied.
    ApprovalList::bind(m_view, &m_list, m_searchTerm.isEmpty());
    m_list.refresh();
}

void SalesBuyersListingView::search(const QString& word) {
    // The word must be stored before the fetch, because both the paging mode and the request
    // fields read it. An empty word brings paging back.
    m_searchTerm = word;
    fetchSalesBuyersList();
}

QWidget* SalesBuyersListingView::buildRow(int row, QWidget* parent) {
    // The pointer is used only within this call. The card's actions keep the row number instead
    // and look the booking up again when they run, so they act on whatever the list holds at that
    // row by then.
    const Booking* booking = m_list.at(row);
    if (!booking)
        return nullptr;
    TapCard* card = BookingListLook::bookingCard(
        BookingListRules::buyerLines(*booking, m_gst, m_typeId), BookingListRules::rowName(*booking),
        [this, row] { openBooking(row); }, [this, row] { openDocuments(row); }, 50);
    card->setParent(parent);
    return card;
}

void SalesBuyersListingView::openBooking(int row) {
    const Booking* booking = m_list.at(row);
    if (!booking)
        return;
    navigator()->push(
        new BookingDetailsView(m_scope, QString(), *booking, BookingListRules::kSoldInventory, QStringLiteral("0")),
        [self = QPointer(this)](const QVariant&) {
            // The result is ignored and the list reloads in any case, since the booking may have
            // changed. The QPointer guards against this screen being gone by then.
            if (self)
                self->fetchSalesBuyersList();
        });
}

void SalesBuyersListingView::openDocuments(int row) {
    const Booking* booking = m_list.at(row);
    if (!booking)
        return;
    // An absent buyer id or funding type is passed on as an empty string. Unlike openBooking, this
    // leaves the list as it is afterwards.
    navigator()->push(new ViewDocumentsView(m_scope, booking->flat_buyer_id.value_or(QString()),
                                            booking->flat_funding_type.value_or(QString()), QString(), QString(),
                                            QStringLiteral("0")));
}
