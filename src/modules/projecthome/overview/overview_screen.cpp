/*
 * Loads a project's dashboard and lays its cards out in a scrolling flow. initState starts the
 * requests; each reply is stored in members, counted by the frame's StateStack and followed by
 * redraw, which does nothing until the expected four are in. redraw then lists the cards to show
 * in m_cards and sets the flow's count, and makeCard builds the card for an index from the stored
 * replies. A load that fails goes to failed, which puts the stack with its error in place of the
 * animation.
 */
#include "modules/projecthome/overview/overview_screen.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/timing.h"
#include "modules/projecthome/overview/budget_module_screen.h"
#include "modules/projecthome/overview/overview_rules.h"
#include "modules/projecthome/overview/permission_module_screen.h"
#include "modules/projecthome/overview/po_module_screen.h"
#include "modules/projecthome/overview/rcc_module_screen.h"
#include "modules/projecthome/overview/sales_module_screen.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/lottie_view.h"

namespace {
// Serves as both the gap between cards and the side margin of the heading band.
constexpr int cardSpacing = 24;
} // namespace

// Builds the whole page with the body hidden and the animation showing, and sends no request.
// Routes come later through setRoutes and are read when a card is built, so they have to be set
// before the first redraw for the cards to open anything.
OverviewScreen::OverviewScreen(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    nameAfter(QStringLiteral("OVERVIEW"), NameFrom::Heading); // the heading it draws itself
    setStyleSheet(QStringLiteral("#OverviewScreen { background: black; }"));

    // Until the replies it needs are in, the page shows its own animation in place of the body.
    m_loading = new QWidget(this);
    m_loading->setObjectName(QStringLiteral("overviewLoading"));
    auto* loadingColumn = new QVBoxLayout(m_loading);
    auto* animation = new LottieView(QStringLiteral(":/assets/animation/running3.json"), m_loading);
    animation->setStartDelay(Timing::scaled(Timing::loadingAnimationDelayMs));
    animation->setObjectName(QStringLiteral("loadingAnimation"));
    animation->setAccessibleName(QStringLiteral("Loading"));
    animation->setFixedSize(100, 100);
    loadingColumn->addStretch(1);
    loadingColumn->addWidget(animation, 0, Qt::AlignCenter);
    loadingColumn->addStretch(1);
    m_frame.addAboveBody(m_loading);
    // Works only after addAboveBody, since the stretch is set on a widget already in the screen's
    // own layout, which has to be a vertical box. The stretch gives the animation the height of
    // the hidden body.
    qobject_cast<QVBoxLayout*>(layout())->setStretchFactor(m_loading, 1);
    // Stays hidden until redraw has the full set of replies or failed has an error to show.
    m_frame.stack()->hide();

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("overviewContent"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("#overviewContent { background: black; }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* label = new AppText(QStringLiteral("OVERVIEW"), 16, Qt::white, Qt::AlignCenter, QFont::Bold);
    label->setObjectName(QStringLiteral("overviewLabel"));
    label->setFixedHeight(40);
    label->setStyleSheet(QStringLiteral("border: 1px solid white; border-radius: 6px; background: black;"));
    // The band heads the scrolling column: it leaves with the cards.
    auto* band = new QWidget;
    band->setObjectName(QStringLiteral("overviewBand"));
    auto* labelRow = new QHBoxLayout(band);
    labelRow->setContentsMargins(cardSpacing, 14, cardSpacing, 0);
    labelRow->addWidget(label);
    m_noRecord = new AppText(QStringLiteral("No Record Found"), 16, Qt::white, Qt::AlignCenter);
    m_noRecord->setObjectName(QStringLiteral("noRecord"));
    m_noRecord->hide();
    // Shares the column with the flow below at equal stretch; redraw makes one of the two visible
    // and hides the other.
    column->addWidget(m_noRecord, 1);
    m_flow = new FlowView(content);
    m_flow->setObjectName(QStringLiteral("overviewCards"));
    m_flow->setStyleSheet(QStringLiteral("QAbstractScrollArea, QAbstractScrollArea > QWidget { background: black; }"));
    // The factory reads m_cards and the stored replies at the time it runs, so both must be up to
    // date before the flow's count is set.
    m_flow->setFactory([this](int index, QWidget* parent) { return makeCard(index, parent); });
    m_flow->setHeader(band);
    column->addWidget(m_flow, 1);
    m_frame.stack()->setContent(content);
    m_frame.stack()->setInk(Qt::white);
    // A retry repeats all the loads, not just the one that failed, because the count of expected
    // replies starts again.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &OverviewScreen::initState);

    // Single-shot, so each start during a drag pushes the pending fitCards back and one run
    // follows the last resize.
    m_resizeSettle = new QTimer(this);
    m_resizeSettle->setSingleShot(true);
    connect(m_resizeSettle, &QTimer::timeout, this, &OverviewScreen::fitCards);
}

// Runs at the start and again on retry. The flags are cleared first so that old answers do not
// count towards the new set; the stored figures are kept until a reply replaces them. Five
// requests go out for four expected replies, because fetchCompanyOverDue asks for the purchases
// figures once more.
void OverviewScreen::initState() {
    m_ready = false;
    m_poDueIn = false;
    // The cards show once all four replies are in; any load that fails first fails the page.
    m_frame.stack()->expect(4);
    fetchOverview();
    fetchBudgetOverview();
    fetchCompanyOverDue();
    fetchCompanyOverDueWo();
}

// The same three fields go with each of the requests; towarId is "" for a project without a tower.
Fields OverviewScreen::requestFields() const {
    return {{QStringLiteral("towar_id"), m_scope.towarId},
            {QStringLiteral("project_id"), m_scope.projectId},
            {QStringLiteral("user_id"), userId()}};
}

void OverviewScreen::fetchOverview() {
    Api::fetch<GetOverViewResponse>(
        QStringLiteral("project-overview"), requestFields(), this,
        [this](GetOverViewResponse&& r) {
            m_overview = std::move(r);
            // arrived() stands on the left so that it runs, and counts this reply, even when
            // m_ready is already true; with the operands swapped the short circuit would skip it.
            // The right side keeps the flag set once it has been reached.
            m_ready = m_frame.stack()->arrived() || m_ready;
            redraw();
        },
        [this](const Api::Problem& p) { failed(p); }); // a refusal too: the page has nothing to stand on
}

// Its two lists go to the budget card only, yet the page waits for this reply like the others. The
// lists are stored before redraw because makeCard hands them on from the members.
void OverviewScreen::fetchBudgetOverview() {
    Api::fetch<GetOverBugetViewResponse>(
        QStringLiteral("project-budget-overview"), requestFields(), this,
        [this](GetOverBugetViewResponse&& r) {
            m_poBudget = std::move(r.po_budget_list);
            m_woBudget = std::move(r.wo_budget_list);
            m_ready = m_frame.stack()->arrived() || m_ready;
            redraw();
        },
        [this](const Api::Problem& p) {
            if (!p.refused())
                return failed(p);
            // A refusal is the service's "none": the figures stay as they are.
            m_ready = m_frame.stack()->arrived() || m_ready;
            redraw();
        });
}

// Fills the figures of the contracts card, m_woPaymentDue and m_woTotalPaid. The purchases card
// gets its own from fetchCompanyOverDueWo, so go by the members assigned rather than the method
// names when changing either.
void OverviewScreen::fetchCompanyOverDue() {
    Api::fetch<CompanyPaymentDueResponse>(
        QStringLiteral("wo-company-payment-due"), requestFields(), this,
        [this](CompanyPaymentDueResponse&& r) {
            m_woPaymentDue = r.payment_due;
            m_woTotalPaid = r.total_paid_amount;
            m_ready = m_frame.stack()->arrived() || m_ready;
            // Sent after this reply has been counted; the answer comes back through poDueIn, which
            // keeps it from being counted a second time.
            fetchCompanyOverDueWo();
            redraw();
        },
        [this](const Api::Problem& p) {
            if (!p.refused())
                return failed(p);
            // A refusal is a readable reply with no dues, after which the vendors' figures are asked again.
            m_ready = m_frame.stack()->arrived() || m_ready;
            fetchCompanyOverDueWo();
            redraw();
        });
}

// Fills the purchases card's m_poPaymentDue and m_poTotalPaid. Called from initState and again
// after the contracts reply or its refusal. A failure of the repeated request also reaches failed,
// even when the cards are already showing.
void OverviewScreen::fetchCompanyOverDueWo() {
    Api::fetch<CompanyPaymentDueResponse>(
        QStringLiteral("po-vender-payment-due"), requestFields(), this, m_poDueLatest,
        [this](CompanyPaymentDueResponse&& r) {
            m_poPaymentDue = r.payment_due;
            m_poTotalPaid = r.total_paid_amount;
            poDueIn();
        },
        [this](const Api::Problem& p) {
            if (!p.refused())
                return failed(p);
            poDueIn(); // the service's "none": the figures stay as they are
        });
}

void OverviewScreen::poDueIn() {
    // Asked twice; the first answer of either counts towards showing the cards.
    if (!m_poDueIn) {
        // Without this flag the contracts reply, two purchases answers and the budget would make
        // four while the overview is still out, and redraw would show "No Record Found".
        m_poDueIn = true;
        m_ready = m_frame.stack()->arrived() || m_ready;
    }
    redraw();
}

// The stack is hidden while the animation runs, so it has to be shown for its error and retry to
// be seen. m_ready is left alone.
void OverviewScreen::failed(const Api::Problem& problem) {
    m_loading->hide();
    m_frame.stack()->show();
    m_frame.stack()->loadFailed(problem);
}

// Called after each stored reply. Before m_ready it returns at once and the animation stays;
// afterwards a late answer, such as the repeated purchases figures, rebuilds the cards with the
// new values.
void OverviewScreen::redraw() {
    if (!m_ready)
        return;
    m_loading->hide();
    m_frame.stack()->show();

    // The order of the checks below is the order on screen, and a position in m_cards is the index
    // the flow passes to makeCard. cardShown also proves the module present, which makeCard relies
    // on when it dereferences it.
    m_cards.clear();
    if (m_overview) {
        using OverviewRules::cardShown;
        if (cardShown(m_overview->rcc_module))
            m_cards << Card::Rcc;
        if (cardShown(m_overview->po_module))
            m_cards << Card::Purchases;
        if (cardShown(m_overview->wo_module))
            m_cards << Card::Contracts;
        if (cardShown(m_overview->permission_module))
            m_cards << Card::Permissions;
        if (cardShown(m_overview->budget_module))
            m_cards << Card::Budget;
        if (cardShown(m_overview->sales_module))
            m_cards << Card::Sales;
    }
    m_noRecord->setVisible(!m_overview);
    m_flow->setVisible(m_overview.has_value());
    // Comes before the count is set, so that the cards are built for the current width.
    fitCards();
    // Cards are built afresh from the newest replies; the reader keeps their place.
    const int scrolled = m_flow->verticalScrollBar()->value();
    m_flow->setCount(static_cast<int>(m_cards.size()));
    // The scroll bar holds the value within its range, so with fewer cards than before the reader
    // lands at the new end.
    m_flow->verticalScrollBar()->setValue(scrolled);
    m_frame.stack()->showContent();
}

// The first resize fits at once, as m_cardWidth is still 0 and the flow has no geometry yet. Later
// ones restart the timer.
void OverviewScreen::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    // Cards are built for their width; while the window is being dragged they wait for it to pause.
    if (m_cardWidth == 0)
        fitCards();
    else
        m_resizeSettle->start(Timing::scaled(Timing::resizeSettleMs));
}

void OverviewScreen::fitCards() {
    // A card is a third of the window's width less 50.
    const int cardWidth = std::max(200, width() / 3 - 50);
    // Widths that divide to the same third change nothing: 1200 and 1202 both give 400 - 50 = 350,
    // so the flow is left untouched. Below 750 the width stays at 200.
    if (cardWidth == m_cardWidth)
        return;
    m_cardWidth = cardWidth;
    const int scrolled = m_flow->verticalScrollBar()->value();
    m_flow->setGeometrySpec(FlowGeometry{QSize(cardWidth, OverviewCard::panelHeight), cardSpacing});
    m_flow->verticalScrollBar()->setValue(scrolled);
}

// Builds one card from the members as they are now; the modules are dereferenced unchecked because
// redraw lists a card only when its module is present. An index outside m_cards, or no overview at
// all, gives null.
QWidget* OverviewScreen::makeCard(int index, QWidget* parent) {
    if (!m_overview || index < 0 || index >= m_cards.size())
        return nullptr;
    const GetOverViewResponse& o = *m_overview;
    switch (m_cards.at(index)) {
    case Card::Rcc: {
        const get_over_view::RccModule& m = *o.rcc_module;
        return new RccModuleScreen(m.line_chart, m.slab_speed.value_or(QString()), m.slab_consumption, m.last_update,
                                   m_scope, m_routes.rccStructure, parent);
    }
    case Card::Purchases: {
        const get_over_view::OModule& m = *o.po_module;
        // Purchases and contracts share one class; the kind sets the wording and target, and each
        // takes its own pair of payment figures. A pair that is still "" shows as blank.
        return new POModuleScreen(OrderCardKind::purchases(), m.total_open_po, m.total_issued_po, m.last_update,
                                  m_scope, m_poPaymentDue, m_poTotalPaid, m_routes, parent);
    }
    case Card::Contracts: {
        const get_over_view::OModule& m = *o.wo_module;
        return new POModuleScreen(OrderCardKind::contracts(), m.total_open_po, m.total_issued_po, m.last_update,
                                  m_scope, m_woPaymentDue, m_woTotalPaid, m_routes, parent);
    }
    case Card::Permissions: {
        const get_over_view::PermissionModule& m = *o.permission_module;
        // The clock is read at each build, so a redraw after midnight can turn another expiry date
        // red.
        return new PermissionModuleScreen(m.pie_chart, m.latest_issued, m.totoal_expired, m.totoal_pending, m_scope,
                                          m_routes.permissions, QDateTime::currentDateTime(), parent);
    }
    case Card::Budget: {
        const get_over_view::BudgetModule& m = *o.budget_module;
        return new BudgetModuleScreen(m.half_pie_value, m.total_budget, m.total_spend, m.raw_material_over_budget,
                                      m.contract_over_budget, m_poBudget, m_woBudget, m_scope, m_routes.budgetScreen,
                                      parent);
    }
    case Card::Sales: {
        const get_over_view::SalesModule& m = *o.sales_module;
        return new SalesModuleScreen(m.payment_status_receive, m.payment_status_over, m.available_value, m.success_lead,
                                     m.pending_request, m.next_target_price, m.unsold_inventry, m_scope,
                                     m_routes.salesManagement, parent);
    }
    }
    // No present Card value gets here. A new one needs a case above as well as its cardShown check
    // in redraw.
    return nullptr;
}
