/*
 * Loads the modules of one project and tower, shows a tile for each active one and opens the
 * screen behind a tapped tile. A fetch stores the reply, redraw derives the active entries from
 * it, and the flow view then gets its cells from makeCell. A tap is looked up in the route table,
 * which sets both the screen to open and what follows on return: nothing, a reload, or a reload
 * after the schedule's timeline is forgotten. Routes are read at the moment of a tap, so setRoutes
 * may replace the defaults after construction.
 */
#include "modules/projecthome/work_progress_list.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/app_services.h"
#include "core/preferences.h"
#include "modules/accounts/accounts_openers.h"
#include "modules/bookings/bookings_openers.h"
#include "modules/budget/budget_openers.h"
#include "modules/contracts/contracts_openers.h"
#include "modules/finishing/finishing_openers.h"
#include "modules/legal/legal_openers.h"
#include "modules/projecthome/grid_list.h"
#include "modules/projecthome/overview/module_openers.h"
#include "modules/projecthome/overview/overview_screen.h"
#include "modules/projecthome/profit_and_loss.h"
#include "modules/projecthome/setup_dialog.h"
#include "modules/projecthome/work_progress_rules.h"
#include "modules/purchases/purchases_openers.h"
#include "modules/rcc/rcc_openers.h"
#include "modules/sales/sales_openers.h"
#include "modules/schedule/schedule_openers.h"
#include "modules/signin/signin_openers.h"
#include "modules/tasks/tasks_openers.h"
#include "modules/workorders/workorders_openers.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/glyph.h"

WorkProgressList::Routes WorkProgressList::defaultRoutes() {
    using R = OnReturn;
    // Each module connects its screen by giving its row an `open`, in the argument order of the module screens:
    // project id, towarId, project name, [origin,] tower name, then the screen's own.
    Routes routes;
    // The values in a row are title, needsSetup, writesFlag, onReturn and open. Titles are
    // compared exactly with the ones the service sends, so a change of case or spacing here makes
    // the tile fall through to the set-up dialog.
    routes.tiles = {
        {QStringLiteral("R.C.C Structure"), false, true, R::Reload,
         [](const TileContext& c) { return RccOpeners::rccStructure(c.scope); }},
        {QStringLiteral("Masonry"), false, false, R::Reload,
         [](const TileContext& c) { return RccOpeners::masonryStructure(c.scope); }},
        {QStringLiteral("Profit & Loss"), false, false, R::Nothing,
         [](const TileContext& c) { return new ProfitAndLoss(c.scope); }},
        {QStringLiteral("Request Purchase Order"), true, true, R::Nothing,
         [](const TileContext& c) {
             // The three empty arguments are values this screen does not have; only the vendor
             // link is handed on.
             return PurchasesOpeners::requestPurchaseOrder(c.scope, {}, {}, {}, c.vendMagicLink);
         }},
        {QStringLiteral("Request Work Order"), true, true, R::Nothing,
         [](const TileContext& c) {
             // The links go in the order contractor, vendor, consultant. All three are plain
             // strings, so the compiler would not notice a swap.
             return WorkOrdersOpeners::workOrder(c.scope, c.contractorMagicLink, c.vendMagicLink,
                                                 c.consultantMagicLink);
         }},
        {QStringLiteral("Account Management"), false, true, R::Nothing,
         [](const TileContext& c) { return AccountsOpeners::accountManagement(fromProject(c.scope)); }},
        {QStringLiteral("My Contracts"), false, true, R::Nothing,
         [](const TileContext& c) { return ContractsOpeners::myContracts(fromProject(c.scope)); }},
        {QStringLiteral("Status of Supplies"), false, true, R::Nothing,
         [](const TileContext& c) {
             // The context's scope is const and shared with the page, so the origin is set on a
             // copy.
             ProjectScope scope = c.scope;
             scope.origin = QStringLiteral("Project");
             return PurchasesOpeners::statusOfSupply(scope);
         }},
        {QStringLiteral("Budget"), false, true, R::Nothing,
         [](const TileContext& c) { return BudgetOpeners::budget(c.scope); }},
        {QStringLiteral("Plans and Elevation"), false, true, R::Nothing,
         [](const TileContext& c) { return LegalOpeners::plansAndElevation(c.scope); }},
        {QStringLiteral("Sales Management"), true, true, R::Nothing,
         [](const TileContext& c) { return SalesOpeners::salesManagement(fromProject(c.scope)); }},
        {QStringLiteral("Permissions"), true, false, R::Nothing,
         [](const TileContext& c) { return LegalOpeners::permissions(c.scope); }},
        {QStringLiteral("Legal"), true, false, R::Nothing,
         [](const TileContext& c) { return LegalOpeners::legal(c.scope); }},
        {QStringLiteral("Tenant Management"), false, false, R::Nothing,
         [](const TileContext& c) { return BookingsOpeners::tenantManagement(c.scope); }},
        {QStringLiteral("Task Manager"), false, false, R::Nothing,
         [](const TileContext& c) { return TasksOpeners::taskManager(c.scope); }},
        {QStringLiteral("CMS"), false, false, R::ClearScheduleAndReload,
         [](const TileContext& c) { return ScheduleOpeners::schedule(c.scope, c.setupNotDone()); }},
        {QStringLiteral("Finishings"), true, false, R::Nothing,
         [](const TileContext& c) { return FinishingOpeners::finishing(c.scope); }},
    };
    routes.overview = [](const ProjectScope& scope) { return new OverviewScreen(scope); };
    routes.issues = [](const QString& projectName, const QString& towerName, const SlabIssueList& issues) {
        return RccOpeners::issuesReported(projectName, towerName, issues);
    };
    return routes;
}

WorkProgressList::WorkProgressList(const ProjectScope& scope, const QString& contractorMagicLink,
                                   const QString& vendMagicLink, const QString& consultantMagicLink, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_contractorMagicLink(contractorMagicLink)
    , m_vendMagicLink(vendMagicLink)
    , m_consultantMagicLink(consultantMagicLink)
    , m_routes(defaultRoutes())
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("workProgressList"));
    // No callback is given here; the connection below supplies the click. The button stays hidden
    // until a reply asks for it.
    m_overview = new BorderButton(
        QStringLiteral("Overview"), nullptr,
        BorderButton::Look{.fill = Qt::transparent, .ink = Qt::white, .line = Qt::white, .padY = 6, .padX = 14});
    m_overview->setObjectName(QStringLiteral("overviewButton"));
    m_overview->hide();
    connect(m_overview, &QPushButton::clicked, this, [this] {
        // Both the route and the page it returns may be empty, and then the click does nothing.
        if (m_routes.overview)
            if (QWidget* page = m_routes.overview(m_scope))
                navigator()->push(page);
    });
    m_frame.bar()->addAction(m_overview);
    m_frame.bar()->addSpacing(16);

    auto* team = new QToolButton;
    team->setObjectName(QStringLiteral("teamButton"));
    team->setIcon(Glyph::icon(Glyph::Kind::People, Qt::black, 28));
    team->setIconSize({28, 28});
    team->setAutoRaise(true);
    team->setCursor(Qt::PointingHandCursor);
    team->setToolTip(tr("Project team"));
    team->setAccessibleName(tr("Project team"));
    connect(team, &QToolButton::clicked, this, [this] {
        // The origin is cleared on a copy, so the tiles still open with the one this screen was
        // given.
        ProjectScope s = m_scope;
        s.origin.clear();
        navigator()->push(SigninOpeners::teamList(s));
    });
    m_frame.setHeading(QStringLiteral("WORK PROGRESS"), team);
    m_frame.setHeadingVisible(false); // shown with the tiles

    m_flow = new FlowView;
    // A 180 x 230 tile with 18 free on every side.
    m_flow->setGeometrySpec(FlowGeometry{QSize(216, 266), 0});
    // The view calls this for the indexes it wants built, so cells exist for part of the list
    // only; tiles() depends on that.
    m_flow->setFactory([this](int index, QWidget* parent) { return makeCell(index, parent); });
    m_frame.stack()->setContent(m_flow);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &WorkProgressList::fetchProjectWorkProgressList);
}

// Makes the first load. Later ones come from the retry signal and from pages that were opened here
// and have closed.
void WorkProgressList::initState() {
    fetchProjectWorkProgressList();
}

void WorkProgressList::fetchProjectWorkProgressList() {
    Api::fetch<ProjectManagementResponse>(
        QStringLiteral("project-management-web"), scopeFields(m_scope), this, m_latest,
        [this](ProjectManagementResponse&& r) {
            // The reply must be stored before redraw, which dereferences the optional without a
            // test.
            m_reply = std::move(r);
            redraw();
        },
        m_frame.stack()->failure());
}

void WorkProgressList::redraw() {
    // Anything but "1" hides the button again, so a reload can also take it away.
    m_overview->setVisible(m_reply->project_over_view == QLatin1String("1"));
    // The entries must be replaced before setCount, because makeCell reads m_active by index when
    // the view builds cells for the new count.
    m_active = WorkProgressRules::activeEntries(*m_reply);
    m_frame.setHeadingVisible(true);
    m_flow->setCount(static_cast<int>(m_active.size()));
    m_frame.stack()->showContent();
}

QWidget* WorkProgressList::makeCell(int index, QWidget* parent) {
    // An index outside the current entries gives no cell, which keeps the at() call below within
    // range.
    if (index < 0 || index >= m_active.size())
        return nullptr;
    auto* cell = new QWidget(parent);
    auto* layout = new QVBoxLayout(cell);
    // These margins must fit the cell size given to the flow view: 216 - 2 x 18 = 180 wide and 266
    // - 2 x 18 = 230 high for the tile.
    layout->setContentsMargins(18, 18, 18, 18);
    const ProjectStructure& entry = m_active.at(index);
    auto* tile = new GridList(entry, cell);
    layout->addWidget(tile);
    // The lambdas capture the entry by value. A reference into m_active would dangle once a reload
    // replaces the list while the tile still exists.
    connect(tile, &GridList::tapped, this, [this, entry] { runTile(entry); });
    connect(tile, &GridList::issueLineTapped, this, [this, entry] { openIssues(entry); });
    return cell;
}

QList<GridList*> WorkProgressList::tiles() const {
    QList<GridList*> out;
    // The view holds the wrapper cells from makeCell, so the GridList has to be looked up inside
    // each one.
    for (int i : m_flow->builtIndexes())
        if (QWidget* cell = m_flow->card(i))
            out << cell->findChild<GridList*>();
    return out;
}

// Runs in a fixed order: find the row, do its work before opening, build the page, then push it
// with its work for the return. A missing title counts as an empty one.
void WorkProgressList::runTile(const ProjectStructure& entry) {
    const QString title = entry.title.value_or(QString());
    const int at = WorkProgressRules::matchTile(m_routes.tiles, title, WorkProgressRules::setupDone(entry));
    // No match means either an unknown title or a set-up that is not done. "Legal" with
    // is_setup_done "0" has its row skipped and ends here, while "Masonry" opens whatever the
    // set-up says.
    if (at < 0) {
        navigator()->pushDialog(new SetupDialog(title));
        return;
    }
    const TileRow& row = m_routes.tiles.at(at);
    if (!row.open)
        return; // the module's screens come with its own work
    // Done before row.open, so the schedule page is built after the tower schedule has been
    // forgotten.
    if (row.onReturn == OnReturn::ClearScheduleAndReload) {
        ScheduleOpeners::forgetTowerSchedule(services());
    }
    // The flag is also written before the page is built, so it stays written when open returns
    // null.
    if (row.writesFlag)
        RequestPurchaseOrderNavigate();
    // The context holds references and is gone after this statement, so an opener must take what
    // it needs during the call and not keep the context.
    QWidget* page =
        row.open(TileContext{m_scope, m_contractorMagicLink, m_vendMagicLink, m_consultantMagicLink, entry});
    if (!page)
        return;
    // Copied out of the row because the callback runs much later, when setRoutes may have replaced
    // the table that row points into.
    const OnReturn onReturn = row.onReturn;
    // The QPointer turns null if this screen is destroyed while the page is open, and the callback
    // then leaves it alone.
    navigator()->push(page, [self = QPointer<WorkProgressList>(this), onReturn](const QVariant&) {
        if (!self || onReturn == OnReturn::Nothing)
            return;
        // Forgotten before the fetch, so the reload does not start with the old timeline in place.
        if (onReturn == OnReturn::ClearScheduleAndReload)
            ScheduleOpeners::forgetTimeline(self->services());
        self->fetchProjectWorkProgressList();
    });
}

void WorkProgressList::openIssues(const ProjectStructure& entry) {
    // The issue line of the "Permissions" tile opens nothing, nor does any other when no issues
    // route is set.
    if (entry.title == QLatin1String("Permissions") || !m_routes.issues)
        return;
    QWidget* page = m_routes.issues(m_scope.projectName, m_scope.towerName, entry.issue_details);
    if (!page)
        return;
    // Closing the issues page reloads in every case; the onReturn of the tile's row plays no part
    // here.
    navigator()->push(page, [self = QPointer<WorkProgressList>(this)](const QVariant&) {
        if (self)
            self->fetchProjectWorkProgressList();
    });
}

// Only stores the text "false" under the key; runTile opens the page.
void WorkProgressList::RequestPurchaseOrderNavigate() {
    services().preferences.setString(PrefKey::flagRedirectToWorkProgress, QStringLiteral("false"));
}
