/*
 * Shows a paged, searchable list of bookings whose request, cards and totals bar depend on a mode
 * fixed at construction. The constructor builds the widgets and gives the list its loader, and
 * initState then sets the GST position and starts the first fetch. From there getBrokerDetails
 * asks the list for its first page, the loader sends the request, and the list's pageLoaded signal
 * leads to pageTaken. Three GST values are kept apart: the switch's position, that of the cards on
 * show, and that of the page being taken in.
 */
#include "modules/sales/brokers/individual_broker_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/timing.h"
#include "modules/bookings/bookings_openers.h"
#include "modules/sales/brokers/broker_look.h"
#include "modules/sales/leads/lead_look.h"
#include "modules/sales/records/case_flow_buyer_list.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/searched_list.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/gst_switch.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"
#include "ui/widgets/toggle_switch.h"

using BrokerRules::amount;
using BrokerRules::Mode;

namespace {
const QString kBrokerDetails = QStringLiteral("get-broker-details");
const QString kCashFlow = QStringLiteral("get-case-flow-buyer-list");

// The two overloads give the loader template one name for the rows of either response. They return
// a reference, so the rows can be moved out instead of copied.
QList<get_broker_details::FlatBuyerRequest>& bookingsOf(get_broker_details::GetBrokerDetailsResponse& r) {
    return r.flat_buyer_request;
}
QList<get_broker_details::FlatBuyerRequest>& bookingsOf(case_flow_buyer_list::CaseFlowBuyerListResponse& r) {
    return r.project_buyer_details_list;
}

// "Documents" for one booking: the text in a box with a black outline and rounded corners.
QPushButton* documentsButton(const QString& number, QObject* context, std::function<void()> onTap) {
    auto* button =
        new BorderButton(QStringLiteral("Documents"), nullptr, BorderButton::Look{.radius = 6, .padY = 2, .padX = 10});
    button->setObjectName(QStringLiteral("documentsButton"));
    button->setAccessibleName(TextFilter::shown(QStringLiteral("Documents ") + number, false));
    // The context object bounds the connection: once it is destroyed, a click no longer runs
    // onTap.
    QObject::connect(button, &QPushButton::clicked, context, std::move(onTap));
    return button;
}
} // namespace

IndividualBrokerList::IndividualBrokerList(const ProjectScope& scope, const Arguments& arguments, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_args(arguments)
    , m_mode(BrokerRules::modeOf(arguments.mode))
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_list(this) {
    setObjectName(QStringLiteral("individualBrokerList"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(16, 8, 16, 8);
    AppText* title = new AppText(BrokerRules::heading(m_mode, m_args.name, m_args.selectionFlag), 18, Qt::black,
                                 Qt::AlignRight | Qt::AlignVCenter, QFont::Bold);
    title->setObjectName(QStringLiteral("heading"));
    nameAfter(title->fullText(), NameFrom::Heading);
    title->setWordWrap(true);
    m_heading = title;
    heading->addWidget(title);
    heading->addStretch(1);
    // Just the cash-flow mode has a switch; otherwise m_gstSwitch stays null, which initState
    // tests before using it.
    if (m_mode == Mode::CashFlow)
        m_gstSwitch = GstSwitch::addGstSwitch(heading, 15, QFont::DemiBold, this, [this](bool on) {
            // Stored before the fetch, because the loader reads m_gst when it builds the request.
            m_gst = on;
            getBrokerDetails();
        });
    column->addLayout(heading);
    const SearchedList::Shown shown = BrokerLook::addSearchedCards(
        column, QStringLiteral("Search by Name"),
        {QStringLiteral("bookingList"), QStringLiteral("Bookings"),
         [this](int row, QWidget* parent) { return buildCard(row, parent); }},
        m_frame.stack(), &m_list, [this](bool pulled) { getBrokerDetails(pulled); }, &m_search);
    m_listArea = shown.area;
    // totals gives null when there is no mode, and the column then ends with the list.
    if (QWidget* bar = totals())
        column->addWidget(bar);
    m_frame.stack()->setContent(content);

    m_list.setText(
        [](const Booking& b) -> QString { return QStringLiteral("Booking ") + textOf(b.flat_buyer_order_no); });
    // The loader has to be in place before initState fetches. Without a mode none is set, which is
    // why getBrokerDetails returns early in that case.
    if (m_mode == Mode::Broker)
        loadPages<get_broker_details::GetBrokerDetailsResponse>(kBrokerDetails);
    else if (m_mode == Mode::CashFlow)
        loadPages<case_flow_buyer_list::CaseFlowBuyerListResponse>(kCashFlow);
    connect(&m_list, &PagedListBase::pageLoaded, this, &IndividualBrokerList::pageTaken);
}

// R is the response type of the operation, and it also selects the bookingsOf overload. The loader
// reads the search text and the switch on each call, so a request carries their values at the
// moment it is sent.
template <class R> void IndividualBrokerList::loadPages(const QString& operation) {
    // The loader is kept by the list and its answers come later, so it holds a guarded pointer and
    // does nothing once the screen is gone.
    QPointer<IndividualBrokerList> self(this);
    m_list.setLoader(
        [self, operation](const QString& offset, PagedList<Booking>::Deliver ok, PagedList<Booking>::Fail fail) {
            if (!self)
                return;
            const BrokerRules::Figure figure{self->m_args.id, self->m_args.selectionFlag, self->m_args.selectionType,
                                             self->m_gst};
            const QString search = self->m_search->text();
            // One Figure serves both builders; brokerDetailsFields uses just its id, while
            // cashFlowFields also sends the flag, the type and the GST position.
            const Fields fields =
                self->m_mode == Mode::Broker
                    ? BrokerRules::brokerDetailsFields(self->userId(), self->m_scope, offset, figure, search)
                    : BrokerRules::cashFlowFields(self->userId(), self->m_scope, offset, figure, search);
            // A copy of the position at sending time: the switch may be moved again before the
            // answer arrives, and m_gst would then not match the figures received.
            const bool gst = self->m_gst;
            Api::fetch<R>(
                operation, fields, self,
                [self, ok, gst](R&& r) {
                    Page<Booking> page{std::move(bookingsOf(r)), r.offset};
                    // The cards built as the page is taken in show the figures it was asked for.
                    self->m_pendingGst = gst;
                    ok(std::move(page));
                    // The screen is tested again because ok runs other code in between. With the
                    // pending value reset, cards built later fall back to m_rowsGst.
                    if (self)
                        self->m_pendingGst.reset();
                },
                std::move(fail));
        });
}

void IndividualBrokerList::resizeEvent(QResizeEvent* event) {
    // Multiplying first keeps the integer division useful: a width of 1000 gives 560, whereas 56 /
    // 100 on its own would be 0.
    m_heading->setFixedWidth(width() * 56 / 100);
    Screen::resizeEvent(event);
}

void IndividualBrokerList::initState() {
    // Both positions start from the caller's, so a card built before any switch change agrees with
    // the first request.
    m_gst = m_args.gst;
    m_rowsGst = m_gst;
    if (m_gstSwitch) {
        // With its signals blocked, setting the switch does not count as a change by the user,
        // which would start a fetch besides the one below.
        const QSignalBlocker quiet(m_gstSwitch);
        m_gstSwitch->setChecked(m_gst);
    }
    // There is nothing to load without a mode, so the content is shown at once, with the list area
    // on its page at index 1.
    if (m_mode == Mode::None) {
        m_listArea->setCurrentIndex(1);
        m_frame.stack()->showContent();
        return;
    }
    getBrokerDetails();
}

void IndividualBrokerList::getBrokerDetails(bool pulled) {
    if (m_mode == Mode::None)
        return;
    SearchedList::fetchFirst(m_frame.stack(), m_listArea, &m_list, pulled);
}

void IndividualBrokerList::pageTaken(bool replaced) {
    // Only a page that replaces the rows moves m_rowsGst; an added page leaves it as it was.
    // m_pendingGst is still set here when the signal comes from within the loader's ok call, and
    // the test also guards the dereference.
    if (replaced && m_pendingGst)
        m_rowsGst = *m_pendingGst;
    SearchedList::showPage(m_frame.stack(), m_listArea, m_list.rowCount());
}

void IndividualBrokerList::openBooking(int row) {
    // The row is looked up at the tap, not when the card was built, so a row that no longer exists
    // gives null and the tap does nothing.
    const Booking* booking = m_list.at(row);
    if (!booking)
        return;
    navigator()->push(BookingsOpeners::bookingDetails(m_scope, QString(), *booking, QStringLiteral("SoldInventory"),
                                                      QStringLiteral("0")));
}

void IndividualBrokerList::openDocuments(int row) {
    const Booking* booking = m_list.at(row);
    if (!booking)
        return;
    navigator()->push(BookingsOpeners::documents(m_scope, textOf(booking->flat_buyer_id),
                                                 textOf(booking->flat_funding_type), QString(), QString(),
                                                 QStringLiteral("0")));
}

QWidget* IndividualBrokerList::totals() const {
    if (m_mode == Mode::Broker) {
        // Absent totals become a default TotalBar, so the bar keeps its three labels in this mode
        // even when the caller passed none.
        const get_broker_list::TotalBar t = m_args.totals.value_or(get_broker_list::TotalBar{});
        return BrokerLook::totalsBar({{QStringLiteral("Total Amount"), amount(t.total_amount)},
                                      {QStringLiteral("Total Paid"), amount(t.total_paid)},
                                      {QStringLiteral("Total Balance"), amount(t.total_balance), LeadLook::red}});
    }
    if (m_mode == Mode::CashFlow) {
        const QString& flag = m_args.selectionFlag;
        // The last value of each entry marks the figure the user came from: flag "1" marks Total
        // Collected alone, and an unknown flag marks none.
        return BrokerLook::totalsBar(
            {{QStringLiteral("Total Collecteable"), amount(m_args.collectable), Qt::black, flag == u"0"},
             {QStringLiteral("Total Collected"), amount(m_args.collected), Qt::black, flag == u"1"},
             {QStringLiteral("Total Balance"), amount(m_args.balance), Qt::black, flag == u"2"}});
    }
    return nullptr;
}

// Builds one row's card on demand, with the divider inside the returned widget so that both come
// and go together. A null result means the list holds no such row.
QWidget* IndividualBrokerList::buildCard(int row, QWidget* parent) {
    const Booking* booking = m_list.at(row);
    if (!booking)
        return nullptr;
    const Booking& b = *booking;
    const QString number = textOf(b.flat_buyer_order_no);
    auto* wrap = new QWidget(parent);
    auto* wrapColumn = new QVBoxLayout(wrap);
    wrapColumn->setContentsMargins(0, 0, 0, 0);
    wrapColumn->setSpacing(0);
    auto* card = new TapCard;
    card->setObjectName(QStringLiteral("bookingCard"));
    card->setAccessibleName(TextFilter::shown(QStringLiteral("Booking ") + number, false));
    // The handler keeps the row number instead of the booking's address, which could become
    // invalid when the list's rows are replaced.
    connect(card, &TapCard::tapped, this, [this, row] { openBooking(row); });
    auto* line = new QHBoxLayout(card);
    line->setContentsMargins(16, 10, 12, 10);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(4);
    // Holding number by reference is enough, since this lambda is used just within buildCard; the
    // click handler inside copies the row. The button is named after the booking number even when
    // value is another text, such as the approver's name.
    auto withDocuments = [this, row, &number](const QString& value) {
        auto* box = new QWidget;
        auto* boxLine = new QHBoxLayout(box);
        boxLine->setContentsMargins(0, 0, 0, 0);
        boxLine->addWidget(LeadLook::text(value, 15), 1);
        boxLine->addWidget(documentsButton(number, this, [this, row] { openDocuments(row); }));
        return box;
    };
    const QString inc = QStringLiteral("(Inc. G.S.T)");
    if (m_mode == Mode::Broker) {
        rows->addWidget(LeadLook::labelRow(QStringLiteral("Booking No."), withDocuments(number), 220));
        rows->addWidget(LeadLook::labelRow(QStringLiteral("Buyer's Name"), textOf(b.flat_buyer_name), 220));
        rows->addWidget(
            LeadLook::labelRow(QStringLiteral("Total Flat Value"), amount(b.gst_flat_total_value), 220, inc));
        rows->addWidget(LeadLook::labelRow(QStringLiteral("Total Brokerage"), amount(b.broker_total), 220, inc));
        rows->addWidget(LeadLook::labelRow(QStringLiteral("Brokerage Paid"), amount(b.broker_total_paid), 220, inc));
        rows->addWidget(LeadLook::labelRow(QStringLiteral("Unit"), textOf(b.inventry_flat_name), 220));
    } else {
        // While a page is being taken in, its cards follow the position it was requested with,
        // because m_rowsGst is updated later, in pageTaken. At other times they follow the rows
        // already shown.
        const bool gst = m_pendingGst.value_or(m_rowsGst);
        rows->addWidget(LeadLook::labelRow(QStringLiteral("Booking No."), number, 220));
        rows->addWidget(LeadLook::labelRow(QStringLiteral("Buyer's Name"), textOf(b.flat_buyer_name), 220));
        // The position decides which fields are read: with GST the card shows
        // flat_total_value_with_gst and flat_total_value on two rows, without it flat_total_value
        // alone under the label "Total Flat Value".
        if (gst) {
            rows->addWidget(
                LeadLook::labelRow(QStringLiteral("Total Flat Value"), amount(b.flat_total_value_with_gst), 220, inc));
            rows->addWidget(LeadLook::labelRow(QStringLiteral("Flat Value"), amount(b.flat_total_value), 220,
                                               QStringLiteral("(As Per GST Payable)")));
        } else {
            rows->addWidget(LeadLook::labelRow(QStringLiteral("Total Flat Value"), amount(b.flat_total_value), 220,
                                               QStringLiteral("(Excl. G.S.T)")));
        }
        rows->addWidget(LeadLook::labelRow(QStringLiteral("Unit"), textOf(b.inventry_flat_name), 220));
        rows->addWidget(LeadLook::labelRow(QStringLiteral("No. of Parking"), textOf(b.no_of_parking), 220));
        rows->addWidget(LeadLook::labelRow(QStringLiteral("Requested By"), textOf(b.flat_requested_by_name), 220));
        rows->addWidget(LeadLook::labelRow(QStringLiteral("Remark"), textOf(b.flat_booking_remark), 220));
        // In this mode the documents button stands beside the approver, while the broker card has
        // it beside the booking number.
        rows->addWidget(
            LeadLook::labelRow(QStringLiteral("Approved By"), withDocuments(textOf(b.flat_approved_by_name)), 220));
    }
    line->addLayout(rows, 1);
    auto* arrow = new QLabel;
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 22));
    line->addWidget(arrow);
    wrapColumn->addWidget(card);
    wrapColumn->addWidget(LeadLook::divider());
    return wrap;
}
