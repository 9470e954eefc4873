/*
 * Loads purchase orders page by page and redraws the project and tower captions above them. The
 * first start, a search word, a project or tower pick, a retry, and a pull without a search word
 * all lead to fetchOrderHistory, which makes m_list run its loader. The loader takes its fields
 * from pageFields and leaves the reply's projects in m_pendingProjects; pageTaken then takes these
 * over and redraw shows the result. The request is read from m_current and m_searchWord, so both
 * must be changed before fetchOrderHistory is called.
 */
#include "modules/purchases/order_history_view.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/preferences.h"
#include "core/timing.h"
#include "modules/purchases/order_card.h"
#include "modules/purchases/order_openers.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/layouts.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/tap_card.h"

namespace {
const QString kHistoryOperation = QStringLiteral("get-rcc-booking-history");

} // namespace

OrderHistoryView::OrderHistoryView(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_current(scope)
    , m_frame(this, QStringLiteral("ORDER HISTORY"), {.centred = true, .back = false})
    , m_list(this) {
    setObjectName(QStringLiteral("orderHistoryView"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_choices = new QVBoxLayout;
    m_choices->setSpacing(0);
    column->addLayout(m_choices);
    const OrderCard::OrderList orders = OrderCard::addSearchedOrders(
        column, this,
        [this](const QString& word) {
            m_searchWord = word;
            fetchOrderHistory();
        },
        [this](int row, QWidget* parent) { return buildRow(row, parent); });
    m_view = orders.view;
    m_listArea = orders.area;
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, [this] { fetchOrderHistory(); });

    m_list.setDelay(Timing::scaled(Timing::pagingDelayMs));
    m_list.setText([](const RccBookingHistory& r) { return r.po_no.value_or(QString()); });
    m_list.setLoader(Api::pages<ResponseGetOrderHistory, RccBookingHistory>(
        this, kHistoryOperation, [this](const QString& offset) { return pageFields(offset); },
        [this](ResponseGetOrderHistory&& r) {
            // Only parked here: pageTaken decides whether m_projects still needs them.
            m_pendingProjects = r.order_list;
            // The word is read when the reply arrives, so a change of m_searchWord has to be
            // followed by a new first page, as the search and both picks do.
            const std::optional<QString> next = OrderRules::nextOffset(m_searchWord, r.offset);
            return Page<RccBookingHistory>{std::move(r.rcc_booking_history), next};
        }));
    connect(&m_list, &PagedListBase::pageLoaded, this, &OrderHistoryView::pageTaken);
    // The overlay belongs to a pick, but it is closed here because only the list knows when its
    // loading has ended. m_overlay is a QPointer, so a dialog that is already gone reads as null.
    connect(&m_list, &PagedListBase::loadingChanged, this, [this](bool loading) {
        if (!loading && m_overlay)
            CustomLoading::close(m_overlay.data());
    });
    m_frame.stack()->follow(&m_list);
    m_view->setPagedList(&m_list);
    connect(m_view, &CardListView::refreshRequested, this, &OrderHistoryView::_onRefresh);
}

// Replaces the project and tower copied from the scope, so the page starts with all projects
// whatever it was opened with; the other members of m_current stay as given. Emptying m_projects
// lets the next reply fill it again.
void OrderHistoryView::initState() {
    m_searchWord.clear();
    m_projects.clear();
    m_current.projectName = QStringLiteral("ALL PROJECTS");
    m_current.projectId.clear();
    m_current.towarId.clear();
    fetchOrderHistory();
}

// An empty offset stands for the first page and is sent as "0"; any other offset goes out
// unchanged. An empty projectId or towarId is sent as an empty field, not left out.
Fields OrderHistoryView::pageFields(const QString& offset) const {
    return {{QStringLiteral("user_id"), userId()},
            {QStringLiteral("project_id"), m_current.projectId},
            {QStringLiteral("towar_id"), m_current.towarId},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("offset"), offset.isEmpty() ? QStringLiteral("0") : offset},
            {QStringLiteral("search_data"), m_searchWord},
            {QStringLiteral("login_type"), services().preferences.stringOr(PrefKey::loginType)}};
}

// Returns without a request or any busy sign when the phone number or login type is not stored.
// The full loading state appears only until a first page has come; later fetches leave the orders
// in view, with the overlay on top if asked for. An overlay still open from an earlier pick is
// reused.
void OrderHistoryView::fetchOrderHistory(bool overlay, bool pulled) {
    const Preferences& prefs = services().preferences;
    if (!prefs.contains(PrefKey::mobileNo) || !prefs.contains(PrefKey::loginType))
        return;
    if (!m_loaded)
        m_frame.stack()->showLoading();
    if (overlay && !m_overlay)
        m_overlay = CustomLoading::open(this, LoadingDialog::Look::BusyRing);
    // A first page supersedes every request under way; a pulled one waits first.
    if (pulled)
        m_list.pull();
    else
        m_list.refresh();
}

// Takes the project list from a reply only while m_projects is empty. Once filled it stays the
// same, so the index an open picker returns still points to the entry the user saw.
void OrderHistoryView::pageTaken() {
    if (m_projects.isEmpty())
        m_projects = m_pendingProjects;
    m_pendingProjects.clear();
    m_loaded = true;
    redraw();
}

// Builds the captions anew each time, because their texts change with a pick and the tower caption
// exists only while m_towers has entries. The pick methods call it before their fetch, so the new
// names show while the old orders are still listed.
void OrderHistoryView::redraw() {
    clearLayout(m_choices);
    TapCard* project = RecordParts::pickerCaption(m_current.projectName, QStringLiteral("projectChoice"));
    connect(project, &TapCard::tapped, this, &OrderHistoryView::openProjectChoice);
    m_choices->addWidget(project);
    if (!m_towers.isEmpty()) {
        TapCard* tower = RecordParts::pickerCaption(m_towerLabel, QStringLiteral("towerChoice"));
        connect(tower, &TapCard::tapped, this, &OrderHistoryView::openTowerChoice);
        m_choices->addWidget(tower);
    }
    m_choices->addWidget(RecordParts::divider());
    // Index 1 is the empty notice and index 0 the list.
    m_listArea->setCurrentIndex(m_list.rowCount() == 0 ? 1 : 0);
    if (m_loaded)
        m_frame.stack()->showContent();
}

// Turns one loaded order into a card, or returns null when the list has no record at that row.
// onContact stays unset, so these cards carry no phone button.
QWidget* OrderHistoryView::buildRow(int row, QWidget* parent) {
    const RccBookingHistory* order = m_list.at(row);
    if (!order)
        return nullptr;
    OrderCard::Actions actions;
    // The lines, document names and order id are copied into the handlers, because the order
    // pointer refers to a record of m_list, which a refresh may replace while the card still
    // exists.
    const QList<OrderRules::Line> lines = OrderRules::orderOf(*order).lines;
    actions.onTap = [lines](QWidget* card) { OrderCard::showOrderDetails(card, lines); };
    if (!order->po_document.isEmpty())
        actions.onDocs = [names = order->po_document](QWidget* card) { OrderCard::showDocuments(card, names); };
    const QString orderId = order->order_id.value_or(QString());
    // m_current is read at the tap, not when the card is built, so the listing opens with the
    // project and tower chosen at that moment.
    actions.onGrn = [self = QPointer(this), orderId](QWidget*) {
        if (self)
            self->navigator()->push(OrderOpeners::grnListing(self->m_current, orderId));
    };
    TapCard* card = OrderCard::build(OrderRules::orderOf(*order), OrderRules::Palette::OrderHistory, actions);
    card->setParent(parent);
    return card;
}

// A pull is ignored while a search word is set; the search results are fetched again only by a new
// word, a pick or a retry.
void OrderHistoryView::_onRefresh() {
    if (!m_searchWord.isEmpty())
        return;
    fetchOrderHistory(false, true);
}

void OrderHistoryView::openProjectChoice() {
    QStringList names;
    // Stays -1 when no project has the current id. With ids "4" and "7" and a current id of "7",
    // chosen becomes 1.
    int chosen = -1;
    for (int i = 0; i < m_projects.size(); ++i) {
        names << m_projects.at(i).name;
        if (m_projects.at(i).id == m_current.projectId)
            chosen = i;
    }
    RecordParts::showPicker(this, QStringLiteral("SELECT PROJECT"), names, chosen, [self = QPointer(this)](int i) {
        if (self)
            self->pickProject(i);
    });
}

void OrderHistoryView::openTowerChoice() {
    RecordParts::showTowerPicker(this, m_towers, m_current.towarId, [self = QPointer(this)](int i) {
        if (self)
            self->pickTower(i);
    });
}

// An index outside m_projects changes nothing. A valid pick also drops the tower and the search
// word, since a tower id belongs to the project picked before; the tower choices then come from
// the new project.
void OrderHistoryView::pickProject(int index) {
    if (index < 0 || index >= m_projects.size())
        return;
    const get_order_history::OrderList project = m_projects.at(index);
    m_current.projectId = project.id;
    m_current.projectName = project.name;
    m_current.towarId.clear();
    m_towerLabel = QStringLiteral("ALL TOWER");
    m_towers = RecordParts::towersWithAll(project.towar_list);
    m_searchWord.clear();
    redraw();
    fetchOrderHistory(true);
}

// Narrows the current project to one tower and drops the search word, so the first page holds the
// tower's orders unfiltered. The project and the tower choices stay as they are.
void OrderHistoryView::pickTower(int index) {
    if (index < 0 || index >= m_towers.size())
        return;
    m_current.towarId = m_towers.at(index).towar_id;
    m_towerLabel = m_towers.at(index).towar_name;
    m_searchWord.clear();
    redraw();
    fetchOrderHistory(true);
}
