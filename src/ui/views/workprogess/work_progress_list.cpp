/*
 * Shows a project's modules as tiles and opens the matching screen when one is tapped. The
 * constructor builds a waiting page and a content page, and initState sends the first request. A
 * good reply is kept in m_reply, from which redraw picks the active entries into m_active and
 * tells the flow view how many there are; makeCell then builds a tile for an index. A tap goes
 * through the route table in runTile, and closing the opened page may fetch again, so first load
 * and refresh share one path.
 */
#include "ui/views/workprogess/work_progress_list.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/navigation/navigator.h"
#include "ui/shared/app_text.h"
#include "ui/views/PurchaseOrder/request_purchase_order_view.h"
#include "ui/views/constructionmanagementschedule/fetch_api_provider.h"
#include "ui/views/constructionmanagementschedule/home_provider.h"
#include "ui/views/teamlist/team_list_view.h"
#include "ui/views/workprogess/grid_list.h"
#include "ui/views/workprogess/setup_dialog.h"
#include "ui/widgets/app_bar.h"
#include "ui/widgets/flow_layout.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/lottie_view.h"
#include "utils/api_network_call.h"
#include "utils/app_services.h"
#include "utils/logging.h"
#include "utils/preferences.h"
#include "utils/service_config.h"

WorkProgressList::Routes WorkProgressList::defaultRoutes() {
    using R = OnReturn;
    // Each module connects its screen by giving its row an `open`, in the argument order of the module screens:
    // project id, towarId, project name, [origin,] tower name, then the screen's own.
    Routes routes;
    // The titles are keys: runTile compares them with the server's text exactly, case and
    // punctuation included, and takes the first row that fits. A row with an empty `open` still
    // counts as a match, so its tile does nothing once any needed set-up is done.
    routes.tiles = {
        {QStringLiteral("R.C.C Structure"), false, true, R::Reload, {}},
        {QStringLiteral("Masonry"), false, false, R::Reload, {}},
        {QStringLiteral("Profit & Loss"), false, false, R::Nothing, {}},
        {QStringLiteral("Request Purchase Order"), true, true, R::Nothing,
         [](const TileContext& c) { return new RequestPurchaseOrderView(c.scope, {}, {}, {}, c.vendMagicLink); }},
        {QStringLiteral("Request Work Order"), true, true, R::Nothing, {}},
        {QStringLiteral("Account Management"), false, true, R::Nothing, {}},
        {QStringLiteral("My Contracts"), false, true, R::Nothing, {}},
        {QStringLiteral("Status of Supplies"), false, true, R::Nothing, {}},
        {QStringLiteral("Budget"), false, true, R::Nothing, {}},
        {QStringLiteral("Plans and Elevation"), false, true, R::Nothing, {}},
        {QStringLiteral("Sales Management"), true, true, R::Nothing, {}},
        {QStringLiteral("Permissions"), true, false, R::Nothing, {}},
        {QStringLiteral("Legal"), true, false, R::Nothing, {}},
        {QStringLiteral("Tenant Management"), false, false, R::Nothing, {}},
        {QStringLiteral("Task Manager"), false, false, R::Nothing, {}},
        {QStringLiteral("CMS"), false, false, R::ClearScheduleAndReload, {}},
        {QStringLiteral("Finishings"), true, false, R::Nothing, {}},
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
    , m_routes(defaultRoutes()) {
    setObjectName(QStringLiteral("workProgressList"));
    // Without this attribute a QWidget subclass does not paint the background its style sheet
    // gives it.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#workProgressList { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_bar = new AppBar(AppBar::projectTitle(scope.projectName, scope.towerName), true, this);
    m_overview = new QPushButton(QStringLiteral("Overview"), m_bar);
    m_overview->setObjectName(QStringLiteral("overviewButton"));
    m_overview->setCursor(Qt::PointingHandCursor);
    m_overview->setStyleSheet(QStringLiteral("QPushButton { color: white; background: transparent; border: 1px solid"
                                             " white; border-radius: 8px; padding: 6px 14px; min-height: 0; }"));
    // Hidden until a good reply has project_over_view "1"; redraw decides it anew each time.
    m_overview->hide();
    connect(m_overview, &QPushButton::clicked, this, [this] {
        if (m_routes.overview)
            if (QWidget* page = m_routes.overview(m_scope))
                navigator()->push(page);
    });
    m_bar->addAction(m_overview);
    m_bar->addSpacing(16);
    column->addWidget(m_bar);

    // The order of adding matters: the waiting page becomes index 0, which a stacked widget shows
    // first, and the content index 1, which redraw switches to.
    m_body = new QStackedWidget(this);
    auto* waiting = new QWidget(m_body);
    auto* waitingLayout = new QVBoxLayout(waiting);
    auto* animation = new LottieView(QStringLiteral(":/assets/animation/running2.json"), waiting);
    animation->setObjectName(QStringLiteral("loadingAnimation"));
    animation->setFixedSize(120, 64);
    waitingLayout->addWidget(animation, 0, Qt::AlignCenter);
    m_body->addWidget(waiting);

    auto* content = new QWidget(m_body);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    auto* header = new QWidget(content);
    header->setFixedHeight(40);
    // The heading and the team button share cell 0,0, so the heading is centred over the whole
    // cell and not over what the button leaves free.
    auto* headerGrid = new QGridLayout(header);
    headerGrid->setContentsMargins(0, 0, 12, 0);
    headerGrid->addWidget(new AppText(QStringLiteral("WORK PROGRESS"), 17, Qt::black, Qt::AlignCenter, QFont::Bold), 0,
                          0);
    auto* team = new QToolButton(header);
    team->setObjectName(QStringLiteral("teamButton"));
    team->setIcon(Glyph::icon(Glyph::Kind::People, Qt::black, 28));
    team->setIconSize({28, 28});
    team->setAutoRaise(true);
    team->setCursor(Qt::PointingHandCursor);
    team->setToolTip(tr("Project team"));
    connect(team, &QToolButton::clicked, this, [this] {
        // The origin is cleared on a copy, so m_scope keeps its own for the tiles' screens.
        ProjectScope s = m_scope;
        s.origin.clear();
        navigator()->push(new TeamListView(s));
    });
    headerGrid->addWidget(team, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    contentLayout->addWidget(header);
    auto* line = new QFrame(content);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #cccccc; border: none;"));
    contentLayout->addWidget(line);

    m_flow = new FlowView(content);
    // A 180 x 230 tile with 18 free on every side.
    m_flow->setGeometrySpec(FlowGeometry{QSize(216, 266), 0});
    // The factory reads m_active by index, so the count given to the view has to be that list's
    // size.
    m_flow->setFactory([this](int index, QWidget* parent) { return makeCell(index, parent); });
    contentLayout->addWidget(m_flow, 1);
    m_body->addWidget(content);
    column->addWidget(m_body, 1);
}

void WorkProgressList::initState() {
    fetchProjectWorkProgressList();
}

// Asks for the project home and redraws on success. A failed reply is only logged, which leaves
// m_reply and the tiles already shown as they were. Without a stored mobile number no request goes
// out.
void WorkProgressList::fetchProjectWorkProgressList() {
    update();
    const QString mobileNo = services().preferences.stringOr(PrefKey::mobileNo);
    if (mobileNo.isEmpty())
        return;
    const Fields fields{{QStringLiteral("user_id"), mobileNo},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId}};
    // Raised only once a request is certain, so the early return above does not invalidate one
    // still under way. If request 4 is sent while 3 is out, the reply to 3 finds m_generation at 4
    // and is dropped, even when it arrives last.
    const int generation = ++m_generation;
    services().network.request<ProjectManagement>(
        ServiceConfig::operationUrl(QStringLiteral("project-management-web")), fields, this, &ProjectManagementFromJson,
        [this, generation](const ApiReply<ProjectManagement>& reply) {
            if (generation != m_generation)
                return; // a later fetch has been asked for; its reply counts
            const ProjectManagement* r = reply.ok();
            // A reply that arrived can still be a refusal: error_code is text, and anything but
            // "0" counts as failure.
            if (!r || !r->Response || r->Response->error_code != QLatin1String("0")) {
                qCDebug(lcNetwork) << "project home not loaded" << reply.status << reply.error;
                return;
            }
            // Taken before m_reply is filled, because afterwards the first reply could not be told
            // from a later one. Startup::ready is called for the first alone, once the tiles are
            // set.
            const bool first = !m_reply;
            m_reply = *r->Response;
            redraw();
            if (first)
                Startup::ready(this);
        });
}

// m_reply must be set, as it is read unchecked. m_active is refilled before setCount because
// makeCell reads it: of 17 entries with 5 at is_active "1", the view is given 5, in the server's
// order.
void WorkProgressList::redraw() {
    m_overview->setVisible(m_reply->project_over_view == QLatin1String("1"));
    m_active.clear();
    for (const ProjectStructure& entry : m_reply->project_structure)
        if (entry.is_active == QLatin1String("1"))
            m_active << entry;
    m_body->setCurrentIndex(1);
    m_flow->setCount(static_cast<int>(m_active.size()));
}

QWidget* WorkProgressList::makeCell(int index, QWidget* parent) {
    if (index < 0 || index >= m_active.size())
        return nullptr;
    auto* cell = new QWidget(parent);
    auto* layout = new QVBoxLayout(cell);
    // These margins go with the cell size of the geometry spec: 216 - 2 x 18 leaves 180 across and
    // 266 - 2 x 18 leaves 230 down, so change the two together.
    layout->setContentsMargins(18, 18, 18, 18);
    const ProjectStructure& entry = m_active.at(index);
    auto* tile = new GridList(entry, cell);
    layout->addWidget(tile);
    // Both lambdas hold a copy of the entry. redraw clears m_active, so a reference into it would
    // dangle by the time of a later tap.
    connect(tile, &GridList::tapped, this, [this, entry] { runTile(entry); });
    connect(tile, &GridList::issueLineTapped, this, [this, entry] { openIssues(entry); });
    return cell;
}

// Covers the tiles the view has built so far, which can be fewer than m_active holds.
QList<GridList*> WorkProgressList::tiles() const {
    QList<GridList*> out;
    for (int i : m_flow->builtIndexes())
        if (QWidget* cell = m_flow->card(i))
            out << cell->findChild<GridList*>();
    return out;
}

// Finds the row for the tile and opens its page. A title without a row and a module whose needed
// set-up is not marked "1" both run through the loop unmatched and end at the set-up dialog.
void WorkProgressList::runTile(const ProjectStructure& entry) {
    const QString title = entry.title.value_or(QString());
    const bool setupDone = entry.is_setup_done == QLatin1String("1");
    for (const TileRow& row : std::as_const(m_routes.tiles)) {
        if (row.title != title || (row.needsSetup && !setupDone))
            continue;
        if (!row.open)
            return; // the module's screens come with its own work
        const bool schedule = row.onReturn == OnReturn::ClearScheduleAndReload;
        // The schedule's shared data is cleared before `open` runs, so the new screen does not
        // start from what an earlier visit left there.
        if (schedule) {
            services().homeProvider.clearData();
            services().fetchApiProvider.clearOpenItems();
        }
        // Written before the page is built, so the page can already read the flag while it is
        // being made.
        if (row.writesFlag)
            RequestPurchaseOrderNavigate();
        QWidget* page =
            row.open(TileContext{m_scope, m_contractorMagicLink, m_vendMagicLink, m_consultantMagicLink, entry});
        if (!page)
            return;
        // Copied because the row belongs to this widget, which may be gone when the page closes;
        // the QPointer in the callback catches that case.
        const OnReturn onReturn = row.onReturn;
        navigator()->push(page, [self = QPointer<WorkProgressList>(this), onReturn](const QVariant&) {
            if (!self || onReturn == OnReturn::Nothing)
                return;
            if (onReturn == OnReturn::ClearScheduleAndReload) {
                self->services().fetchApiProvider.clearTimelineAndOpenItems();
            }
            self->fetchProjectWorkProgressList();
        });
        return;
    }
    navigator()->pushDialog(new SetupDialog(title));
}

// Permissions opens no issue page. A missing title does not equal that name, so such an entry goes
// on. Closing the page fetches again whatever was done there, so the issue lines follow any
// change.
void WorkProgressList::openIssues(const ProjectStructure& entry) {
    if (entry.title == QLatin1String("Permissions") || !m_routes.issues)
        return;
    QWidget* page = m_routes.issues(m_scope.projectName, m_scope.towerName, entry.issue_details);
    if (!page)
        return;
    navigator()->push(page, [self = QPointer<WorkProgressList>(this)](const QVariant&) {
        if (self)
            self->fetchProjectWorkProgressList();
    });
}

void WorkProgressList::RequestPurchaseOrderNavigate() {
    services().preferences.setString(PrefKey::flagRedirectToWorkProgress, QStringLiteral("false"));
}
