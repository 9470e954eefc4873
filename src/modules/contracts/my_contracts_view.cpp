/*
 * Lists the contracts of one project, or of all projects when opened from the side menu, with
 * pickers above and totals below. Requests are built from m_scope and m_searchWord, so a pick or a
 * search changes those first and fetches afterwards. The loader parks the totals, projects and
 * towers of a response in m_pending; pageTaken moves them into the view's fields and calls redraw,
 * which rebuilds the pickers and the footer. A pick also redraws at once, before its page has
 * arrived.
 */
#include "modules/contracts/my_contracts_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/preferences.h"
#include "core/rules/my_contracts_rules.h"
#include "core/timing.h"
#include "modules/contracts/contracts_look.h"
#include "modules/contracts/list_item.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/layouts.h"
#include "ui/navigation/api.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/message_alert.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

namespace {
const QString kOperation = QStringLiteral("get-contractor-list-new");

// Runs while the members are still being initialised, so it gets the scope as an argument instead
// of reading m_scope.
QString titleOf(const ProjectScope& scope) {
    if (scope.origin == u"SideMenu")
        return QStringLiteral("MY CONTRACTS");
    return AppBar::projectTitle(scope.projectName, scope.towerName);
}

} // namespace

MyContractsView::MyContractsView(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, titleOf(scope), {.centred = true, .back = scope.origin != u"SideMenu"})
    , m_list(this) {
    setObjectName(QStringLiteral("myContractsView"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Stays empty until redraw fills it, since both the captions and the set of pickers depend on
    // the scope and the towers.
    m_pickers = new QVBoxLayout;
    m_pickers->setSpacing(0);
    column->addLayout(m_pickers);
    column->addWidget(RecordParts::divider());
    column->addWidget(SearchField::band(RecordParts::searchField(this,
                                                                 [this](const QString& word) {
                                                                     // The word has to be in place before the fetch,
                                                                     // since pageFields reads it.
                                                                     m_searchWord = word;
                                                                     fetchProjectMyContracts();
                                                                 }),
                                        16, 8));
    column->addWidget(RecordParts::divider());

    m_view = new CardListView;
    m_view->setObjectName(QStringLiteral("contractList"));
    m_view->setAccessibleName(QStringLiteral("Contracts"));
    m_view->setFactory([this](int row, QWidget* parent) { return buildRow(row, parent); });
    m_listArea = RecordParts::listOrNone(m_view);
    column->addWidget(m_listArea, 1);
    m_footer = ContractsLook::addFooter(column);
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, [this] { fetchProjectMyContracts(); });

    m_list.setDelay(Timing::scaled(Timing::contractsPagingDelayMs));
    m_list.setText([](const ContractList& c) { return c.mst_company_name.value_or(QString()); });
    m_list.setLoader(Api::pages<ResponseGetProjectMyContracts, ContractList>(
        this, kOperation, [this](const QString& offset) { return pageFields(offset); },
        [this](ResponseGetProjectMyContracts&& r) {
            // Parked until pageTaken takes them over, so the loader itself changes neither the
            // pickers nor the footer.
            m_pending = PageExtras{r.total_bar, r.order_list, r.towar_list};
            // A search shows the first page of its matches only.
            const std::optional<QString> next = m_searchWord.isEmpty() ? r.offset : std::nullopt;
            return Page<ContractList>{std::move(r.contract_lists), next};
        }));
    ContractsLook::followPages(
        this, &m_list, m_frame.stack(), m_view, [this] { pageTaken(); }, [this] { m_pending.reset(); },
        [this] { _onRefresh(); });
}

bool MyContractsView::fromSideMenu() const {
    return m_scope.origin == u"SideMenu";
}

// From the side menu the view starts without project and tower, whatever ids the scope came with.
// The empty ids go into the request as they are, and the picker reads ALL PROJECTS until a project
// is picked.
void MyContractsView::initState() {
    m_searchWord.clear();
    if (fromSideMenu()) {
        m_scope.projectName = QStringLiteral("ALL PROJECTS");
        m_scope.projectId.clear();
        m_scope.towarId.clear();
    }
    fetchProjectMyContracts();
}

// Serves the first page and the later ones alike: an empty offset becomes "0", while "20" is sent
// as "20". The scope is read at each call, so a pick takes effect with the next request.
Fields MyContractsView::pageFields(const QString& offset) const {
    const Preferences& prefs = services().preferences;
    return {{QStringLiteral("user_id"), userId()},
            {QStringLiteral("project_id"), m_scope.projectId},
            {QStringLiteral("towar_id"), m_scope.towarId},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("offset"), offset.isEmpty() ? QStringLiteral("0") : offset},
            {QStringLiteral("search_data"), m_searchWord},
            {QStringLiteral("login_type"), prefs.stringOr(PrefKey::loginType)}};
}

void MyContractsView::fetchProjectMyContracts(bool pulled) {
    ContractsLook::fetchFirstPage(this, &m_list, m_frame.stack(), m_loaded, pulled);
}

void MyContractsView::pageTaken() {
    if (m_pending) {
        // Taken from the first response that has any projects and then left alone, so an index
        // from an open project picker keeps its meaning when another page comes in.
        if (m_projects.isEmpty())
            m_projects = m_pending->projects;
        m_totals = m_pending->totals;
        // From the side menu the towers come from the picked project, in pickProject, and a
        // response must not replace them.
        if (!fromSideMenu()) {
            m_towers.clear();
            if (!m_pending->towers.isEmpty()) {
                // Example: towers "3" and "4" with "4" in the scope give the list All Tower, "3",
                // "4" and the caption of "4". All Tower has an empty id, the same as no tower
                // chosen. If no id matches, the caption stays as it was; if the response has no
                // towers, the list stays empty and redraw leaves the picker out.
                m_towers << get_project_my_contracts::TowarList{QString(), QStringLiteral("All Tower")};
                for (const auto& t : std::as_const(m_pending->towers)) {
                    m_towers << t;
                    if (t.towar_id == m_scope.towarId)
                        m_towerCaption = t.towar_name;
                }
            }
        }
        m_pending.reset();
    }
    // Worked out from the current totals alone; no earlier result is carried along.
    m_costToComplete =
        ContractRules::costToComplete(m_totals.total_amount, m_totals.total_paid, m_totals.discount_amount);
    m_loaded = true;
    redraw();
}

// Also called by pickProject and pickTower while the page for the new choice is still to come. It
// then draws the new captions above the totals of the page before.
void MyContractsView::redraw() {
    clearLayout(m_pickers);
    if (fromSideMenu()) {
        TapCard* project = RecordParts::pickerCaption(m_scope.projectName, QStringLiteral("projectPicker"));
        connect(project, &TapCard::tapped, this, &MyContractsView::openProjectPicker);
        m_pickers->addWidget(project);
        m_pickers->addWidget(RecordParts::divider());
    }
    if (!m_towers.isEmpty()) {
        TapCard* tower = RecordParts::pickerCaption(m_towerCaption, QStringLiteral("towerPicker"));
        connect(tower, &TapCard::tapped, this, &MyContractsView::openTowerPicker);
        m_pickers->addWidget(tower);
    }
    ContractsLook::drawFooter(
        m_footer, {m_totals.total_amount, m_totals.work_done, m_totals.total_paid, m_totals.payables, false},
        m_costToComplete);
    // Index 1 takes the place of the list when there are no rows.
    m_listArea->setCurrentIndex(m_list.rowCount() == 0 ? 1 : 0);
    // While a refresh is under way m_loaded is false, so a redraw after a pick does not uncover
    // the old content. pageTaken sets it before it redraws.
    if (m_loaded)
        m_frame.stack()->showContent();
}

QWidget* MyContractsView::buildRow(int row, QWidget* parent) {
    const ContractList* contract = m_list.at(row);
    if (!contract)
        return nullptr;
    TapCard* card = ListItem::build(*contract, m_scope.projectId, m_scope.towarId, m_scope.projectName);
    card->setParent(parent);
    return card;
}

// Ignored during a search. Otherwise the content gives way to the loading state, and clearing
// m_loaded keeps it hidden until pageTaken runs.
void MyContractsView::_onRefresh() {
    if (!m_searchWord.isEmpty())
        return;
    m_loaded = false;
    m_frame.stack()->showLoading();
    fetchProjectMyContracts(true);
}

void MyContractsView::openProjectPicker() {
    QStringList names;
    // Stays -1 if no project has the id of the scope, so nothing is marked as chosen.
    int chosen = -1;
    for (int i = 0; i < m_projects.size(); ++i) {
        names << m_projects.at(i).name;
        if (m_projects.at(i).id == m_scope.projectId)
            chosen = i;
    }
    // The answer can come after this view is gone; the QPointer is null then and the pick is
    // dropped.
    RecordParts::showPicker(this, QStringLiteral("SELECT PROJECT"), names, chosen, [self = QPointer(this)](int i) {
        if (self)
            self->pickProject(i);
    });
}

void MyContractsView::openTowerPicker() {
    if (m_towers.isEmpty()) {
        showMessageAlert(this, QStringLiteral("Please select project."));
        return;
    }
    RecordParts::showTowerPicker(this, m_towers, m_scope.towarId, [self = QPointer(this)](int i) {
        if (self)
            self->pickTower(i);
    });
}

// Switches the scope to another project. An index outside the list changes nothing. The scope is
// set before redraw and the fetch, since both read it.
void MyContractsView::pickProject(int index) {
    if (index < 0 || index >= m_projects.size())
        return;
    const get_project_my_contracts::OrderList project = m_projects.at(index);
    m_scope.projectId = project.id;
    m_scope.projectName = project.name;
    // The old tower belongs to the project just left, so the new one starts with all its towers.
    m_scope.towarId.clear();
    m_towerCaption = QStringLiteral("ALL TOWER");
    m_towers = RecordParts::towersWithAll(project.towar_list);
    m_searchWord.clear();
    redraw();
    fetchProjectMyContracts();
}

// Picking the All Tower entry that pageTaken puts first sets an empty tower id, which asks for the
// whole project again. The search word is cleared as well, so the new tower is listed unfiltered
// and page by page.
void MyContractsView::pickTower(int index) {
    if (index < 0 || index >= m_towers.size())
        return;
    m_scope.towarId = m_towers.at(index).towar_id;
    m_towerCaption = m_towers.at(index).towar_name;
    m_searchWord.clear();
    redraw();
    fetchProjectMyContracts();
}
