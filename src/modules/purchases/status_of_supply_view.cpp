/*
 * Shows a paged list of purchase orders and keeps the display order apart from the loaded rows.
 * fetchPoStatusOfSupply starts the first page; the loader takes its fields from m_scope and
 * m_searchWord when it runs, so both must be set before the call. The parsed reply leaves its
 * towers in m_pendingTowers, and pageTaken then extends m_shown, renews the tower choice and
 * redraws. sortBy rewrites m_shown, and buildRow finds a card's order through it, so m_list itself
 * stays in the order the service sent.
 */
#include "modules/purchases/status_of_supply_view.h"

#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/preferences.h"
#include "core/timing.h"
#include "modules/purchases/order_card.h"
#include "modules/purchases/order_openers.h"
#include "modules/purchases/status_of_supply_rules.h"
#include "modules/purchases/supplies_po_details.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/layouts.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/tap_card.h"

namespace {
const QString kOperation = QStringLiteral("supplier-booking-history");

} // namespace

StatusOfSupplyView::StatusOfSupplyView(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName),
              {.centred = true, .back = scope.origin != u"SideMenu"})
    , m_list(this) {
    nameAfter(QStringLiteral("STATUS OF SUPPLY"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("statusOfSupplyView"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* heading = new AppText(QStringLiteral("STATUS OF SUPPLY"), 17, Qt::black, Qt::AlignCenter, QFont::Bold);
    heading->setContentsMargins(0, 8, 0, 8);
    column->addWidget(heading);
    m_towerRow = new QVBoxLayout;
    column->addLayout(m_towerRow);
    m_tabs = new SegmentedControl;
    m_tabs->setObjectName(QStringLiteral("sortTabs"));
    m_tabs->setSegments({QStringLiteral("Sort By Recent"), QStringLiteral("Sort By P.O. No.")});
    // Two halves of the width, the chosen one black with white text.
    m_tabs->setLook(SegmentedControl::Look::Halves);
    m_tabs->setFrame(SegmentedControl::Frame::None);
    connect(m_tabs, &SegmentedControl::segmentTapped, this, &StatusOfSupplyView::sortBy);
    column->addWidget(m_tabs);
    const OrderCard::OrderList orders = OrderCard::addSearchedOrders(
        column, this,
        [this](const QString& word) {
            // The word is stored before the fetch because pageFields reads it from the member.
            m_searchWord = word;
            fetchPoStatusOfSupply();
        },
        [this](int row, QWidget* parent) { return buildRow(row, parent); });
    m_view = orders.view;
    m_listArea = orders.area;
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, [this] { fetchPoStatusOfSupply(); });

    m_list.setDelay(Timing::scaled(Timing::pagingDelayMs));
    m_list.setText([](const Order& r) { return r.po_no.value_or(QString()); });
    m_list.setLoader(Api::pages<ResponseGetPoStatusOfSupply, Order>(
        this, kOperation, [this](const QString& offset) { return pageFields(offset); },
        [this](ResponseGetPoStatusOfSupply&& r) {
            // A Page carries just the rows and the next offset, so the towers wait in a member
            // until pageTaken collects them.
            m_pendingTowers = r.towar_list;
            const std::optional<QString> next = OrderRules::nextOffset(m_searchWord, r.offset);
            return Page<Order>{std::move(r.rcc_booking_history), next};
        }));
    connect(&m_list, &PagedListBase::pageLoaded, this, &StatusOfSupplyView::pageTaken);
    m_frame.stack()->follow(&m_list);
    m_view->setPagedList(&m_list);
    connect(m_view, &CardListView::refreshRequested, this, &StatusOfSupplyView::_onRefresh);
}

bool StatusOfSupplyView::fromSideMenu() const {
    return m_scope.origin == u"SideMenu";
}

void StatusOfSupplyView::initState() {
    fetchPoStatusOfSupply();
}

Fields StatusOfSupplyView::pageFields(const QString& offset) const {
    // An empty offset stands for the first page and is sent as "0"; later pages send the offset
    // that the loader took from the reply before.
    return {{QStringLiteral("user_id"), userId()},
            {QStringLiteral("project_id"), m_scope.projectId},
            {QStringLiteral("towar_id"), m_scope.towarId},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("offset"), offset.isEmpty() ? QStringLiteral("0") : offset},
            {QStringLiteral("search_data"), m_searchWord},
            {QStringLiteral("login_type"), services().preferences.stringOr(PrefKey::loginType)}};
}

void StatusOfSupplyView::fetchPoStatusOfSupply(bool pulled) {
    // Without a stored mobile number no request goes out and the page is left as it is.
    if (!services().preferences.contains(PrefKey::mobileNo))
        return;
    // The loading page appears only until the first reply; later fetches keep the present cards on
    // view.
    if (!m_loaded)
        m_frame.stack()->showLoading();
    // A first page supersedes every request under way; a pulled one waits first.
    if (pulled)
        m_list.pull();
    else
        m_list.refresh();
}

void StatusOfSupplyView::pageTaken(bool replaced) {
    if (replaced)
        m_shown.clear();
    // Later pages come in the service's order; the mark stays.
    for (int i = static_cast<int>(m_shown.size()); i < m_list.rowCount(); ++i)
        m_shown << i;
    if (!fromSideMenu()) {
        m_towers.clear();
        if (!m_pendingTowers.isEmpty()) {
            // The added first entry has an empty id, which asks for the orders of all towers once
            // pickTower puts it in the scope. A reply without towers leaves the list empty, and
            // redraw then shows no choice.
            m_towers << get_status_of_supply_list::TowarList{QString(), QStringLiteral("All Tower")};
            for (const auto& t : std::as_const(m_pendingTowers)) {
                m_towers << t;
                if (t.towar_id == m_scope.towarId)
                    m_towerName = t.towar_name;
            }
        }
    }
    m_pendingTowers.clear();
    m_loaded = true;
    redraw();
    if (!replaced)
        m_view->rebuildAll();
}

void StatusOfSupplyView::redraw() {
    // The caption is made anew on each redraw, so the old one has to go first or captions would
    // pile up.
    clearLayout(m_towerRow);
    if (!fromSideMenu() && !m_towers.isEmpty()) {
        TapCard* tower = RecordParts::pickerCaption(m_towerName, QStringLiteral("towerChoice"));
        connect(tower, &TapCard::tapped, this, &StatusOfSupplyView::openTowerChoice);
        m_towerRow->addWidget(tower, 0, Qt::AlignHCenter);
    }
    m_tabs->setCurrentIndex(m_sort);
    // Index 1 is the area's page for a list without rows, index 0 the page with the cards.
    m_listArea->setCurrentIndex(m_list.rowCount() == 0 ? 1 : 0);
    if (m_loaded)
        m_frame.stack()->showContent();
}

void StatusOfSupplyView::sortBy(int tab) {
    if (tab == m_sort || tab < 0 || tab > 1)
        return;
    m_sort = tab;
    QStringList keys;
    // The keys are taken in the order of m_list, not in the order on display, so the returned
    // positions fit m_list directly and equal keys fall back to the loaded order. Rows not loaded
    // yet take no part.
    for (const Order& o : m_list.rows())
        keys << (tab == 1 ? o.po_no : o.casting_date).value_or(QString());
    m_shown = tab == 1 ? StatusOfSupplyRules::byPoNo(keys) : StatusOfSupplyRules::byRecent(keys);
    m_tabs->setCurrentIndex(m_sort);
    m_view->rebuildAll();
}

QWidget* StatusOfSupplyView::buildRow(int row, QWidget* parent) {
    // A row beyond m_shown is read straight from the list, which covers rows that were loaded but
    // not yet given a display place.
    const Order* order = row < m_shown.size() ? m_list.at(m_shown.at(row)) : m_list.at(row);
    if (!order)
        return nullptr;
    OrderCard::Actions actions;
    const QString orderId = order->order_id.value_or(QString());
    // The actions keep copies of the id or the order, because the pointer belongs to m_list and a
    // refresh replaces its rows. The QPointer covers a tap that arrives after the screen is gone.
    actions.onGrn = [self = QPointer(this), orderId](QWidget*) {
        if (self)
            self->navigator()->push(OrderOpeners::grnListing(self->m_scope, orderId));
    };
    actions.onTap = [self = QPointer(this), o = *order](QWidget*) {
        if (!self)
            return;
        // The order's deliveries may have changed: the list starts again from its first page.
        self->navigator()->push(new SuppliesPoDetails(self->m_scope, o), [self](const QVariant&) {
            if (self)
                self->fetchPoStatusOfSupply();
        });
    };
    actions.onContact = [self = QPointer(this), o = *order](QWidget*) {
        if (self)
            self->showContacts(o);
    };
    TapCard* card = OrderCard::build(OrderRules::orderOf(*order), OrderRules::Palette::StatusOfSupply, actions);
    card->setParent(parent);
    return card;
}

void StatusOfSupplyView::_onRefresh() {
    // Pulling is ignored during a search, so the found orders stay until the word changes.
    if (!m_searchWord.isEmpty())
        return;
    fetchPoStatusOfSupply(true);
}

void StatusOfSupplyView::openTowerChoice() {
    RecordParts::showTowerPicker(this, m_towers, m_scope.towarId, [self = QPointer(this)](int i) {
        if (self)
            self->pickTower(i);
    });
}

void StatusOfSupplyView::pickTower(int index) {
    if (index < 0 || index >= m_towers.size())
        return;
    // The scope changes before the fetch, since pageFields reads the tower id from it. The search
    // word is cleared too, so the new tower starts with its full list.
    m_scope.towarId = m_towers.at(index).towar_id;
    m_towerName = m_towers.at(index).towar_name;
    m_searchWord.clear();
    if (auto* field = findChild<FloatTextInputField*>(QStringLiteral("searchField")))
        field->lineEdit()->clear();
    // Shows the chosen name at once, without waiting for the reply.
    redraw();
    fetchPoStatusOfSupply();
}

void StatusOfSupplyView::showContacts(const Order& order) {
    Navigator* nav = navigator();
    // Checked before the dialog is made, as without a navigator nothing would take it over.
    if (!nav)
        return;
    auto* dialog = new PlainDialog(order.vender_name.value_or(QString()));
    dialog->setObjectName(QStringLiteral("contactsDialog"));
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The height is fixed, so a vendor with many numbers scrolls inside the dialog instead of
    // stretching it.
    area->setFixedHeight(200);
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    for (const auto& phone : order.vender_phone) {
        auto* name = new AppText(phone.vender_name.value_or(QString()), 15, Qt::black, Qt::AlignLeft, QFont::Bold);
        name->setObjectName(QStringLiteral("contactName"));
        column->addWidget(name);
        auto* number = new AppText(phone.vender_phone_number.value_or(QString()), 15);
        number->setObjectName(QStringLiteral("contactNumber"));
        column->addWidget(number);
        column->addWidget(RecordParts::divider());
    }
    // Takes up the spare height, so a short list stays at the top.
    column->addStretch(1);
    area->setWidget(rows);
    dialog->setContent(area);
    dialog->addButton(QStringLiteral("Close"), [dialog] { dialog->closeDialog(); });
    nav->pushDialog(dialog);
}
