/*
 * Shows brokers page by page over a bar of totals. Opening the screen, searching and pulling all
 * go through getAllBrokerList(), which restarts the list at its first page; the loader builds each
 * request from the current search text and an offset. A reply's totals wait in m_pendingTotals
 * until pageTaken() learns whether the page replaced the list, and only then reach m_totals and
 * the footer.
 */
#include "modules/sales/brokers/broker_management_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/timing.h"
#include "modules/sales/brokers/broker_look.h"
#include "modules/sales/brokers/broker_rules.h"
#include "modules/sales/brokers/individual_broker_list.h"
#include "modules/sales/leads/lead_look.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/searched_list.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

using namespace get_broker_list;

namespace {
const QString kOperation = QStringLiteral("get-broker-list");

} // namespace

BrokerManagementList::BrokerManagementList(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_list(this) {
    setObjectName(QStringLiteral("brokerManagementList"));
    m_frame.setHeading(QStringLiteral("BROKER MANAGEMENT"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Sets m_search, which the loader below reads for each request, so this has to run before any
    // page is asked for.
    const SearchedList::Shown shown = BrokerLook::addSearchedCards(
        column, QStringLiteral("Search by Broker Name"),
        {QStringLiteral("brokerList"), QStringLiteral("Brokers"),
         [this](int row, QWidget* parent) { return buildRow(row, parent); }},
        m_frame.stack(), &m_list, [this](bool pulled) { getAllBrokerList(pulled); }, &m_search);
    m_listArea = shown.area;
    // Stays empty until the first page is taken; redraw() then puts the totals bar in it.
    m_footer = new QVBoxLayout;
    m_footer->setSpacing(0);
    column->addLayout(m_footer);
    m_frame.stack()->setContent(content);

    m_list.setText([](const BrokerList& b) { return textOf(b.company_name); });
    m_list.setKey([](const BrokerList& b) { return textOf(b.broker_id); });
    m_list.setLoader(Api::pages<GetBrokerListResponse, BrokerList>(
        this, kOperation,
        [this](const QString& offset) {
            return BrokerRules::brokerListFields(userId(), m_scope, offset, m_search->text());
        },
        [this](GetBrokerListResponse&& r) {
            // The loader can't tell a first page from a later one, so the totals are parked here
            // for pageTaken(). The outer optional says that a reply has arrived, the inner one
            // whether it holds totals.
            m_pendingTotals = r.total_bar;
            return Page<BrokerList>{std::move(r.broker_list), r.offset};
        }));
    connect(&m_list, &PagedListBase::pageLoaded, this, &BrokerManagementList::pageTaken);
}

void BrokerManagementList::initState() {
    getAllBrokerList();
}

void BrokerManagementList::getAllBrokerList(bool pulled) {
    SearchedList::fetchFirst(m_frame.stack(), m_listArea, &m_list, pulled);
}

// Runs for each loaded page; replaced is true when the page took the place of the whole list. A
// first page without totals empties m_totals, so figures of an earlier search don't linger.
void BrokerManagementList::pageTaken(bool replaced) {
    // The totals are those of the first page.
    if (replaced && m_pendingTotals)
        m_totals = *m_pendingTotals;
    // Dropped after later pages too, so their totals can't be mistaken for those of the next first
    // page.
    m_pendingTotals.reset();
    redraw();
    // Given the row count of the whole list, not of the page just loaded.
    SearchedList::showPage(m_frame.stack(), m_listArea, m_list.rowCount());
}

// Rebuilds the footer from scratch; without the clearing, each page would add another bar. Missing
// totals are drawn from an empty TotalBar, so the bar keeps its three cells.
void BrokerManagementList::redraw() {
    clearLayout(m_footer);
    const TotalBar t = m_totals.value_or(TotalBar{});
    m_footer->addWidget(BrokerLook::totalsBar(
        {{QStringLiteral("Total Amount"), BrokerRules::amount(t.total_amount)},
         {QStringLiteral("Total Paid"), BrokerRules::amount(t.total_paid)},
         {QStringLiteral("Total Balance"), BrokerRules::amount(t.total_balance), LeadLook::red}}));
}

QWidget* BrokerManagementList::buildRow(int row, QWidget* parent) {
    const BrokerList* broker = m_list.at(row);
    if (!broker)
        return nullptr;
    auto* wrap = new QWidget(parent);
    auto* wrapColumn = new QVBoxLayout(wrap);
    wrapColumn->setContentsMargins(0, 0, 0, 0);
    wrapColumn->setSpacing(0);
    auto* card = new TapCard;
    card->setObjectName(QStringLiteral("brokerRow"));
    card->setAccessibleName(TextFilter::named(textOf(broker->company_name), QStringLiteral("Broker")));
    // Copied because the pointer refers to a row of m_list, which a new search can replace while
    // the card's tap handler still exists.
    const BrokerList b = *broker;
    connect(card, &TapCard::tapped, this, [this, b] {
        IndividualBrokerList::Arguments a;
        // Read at the moment of the tap, so the next screen gets the latest totals and not those
        // from when the card was built.
        a.totals = m_totals;
        a.id = textOf(b.broker_id);
        a.name = textOf(b.company_name);
        a.mode = QStringLiteral("BROKERMANAGEMENT");
        navigator()->push(new IndividualBrokerList(m_scope, a));
    });
    auto* line = new QHBoxLayout(card);
    line->setContentsMargins(16, 10, 12, 10);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(4);
    const QString inc = QStringLiteral("(Inc. G.S.T)");
    rows->addWidget(LeadLook::labelRow(QStringLiteral("Broker Name"), textOf(b.company_name), 220));
    rows->addWidget(LeadLook::labelRow(QStringLiteral("No. of Flats"), textOf(b.total_flat), 220));
    rows->addWidget(
        LeadLook::labelRow(QStringLiteral("Total Flat Value"), BrokerRules::amount(b.total_flat_value), 220, inc));
    rows->addWidget(
        LeadLook::labelRow(QStringLiteral("Total Brokerage"), BrokerRules::amount(b.broker_total), 220, inc));
    rows->addWidget(LeadLook::labelRow(QStringLiteral("Brokerage Paid"), BrokerRules::amount(b.total_paid), 220, inc));
    line->addLayout(rows, 1);
    auto* arrow = new QLabel;
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 22));
    line->addWidget(arrow);
    wrapColumn->addWidget(card);
    wrapColumn->addWidget(LeadLook::divider());
    return wrap;
}
