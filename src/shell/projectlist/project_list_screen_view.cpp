/*
 * Loads the user's projects and shows them as cards, under a row of role segments when the user
 * has several roles. A reply goes through apply, which chooses the role, redraws, and then stores
 * the role and the menu flags before running the shell's callback. The request reads the login
 * type from preferences, so a newly picked role must be stored before reloading. The cards are
 * built and bound by index into m_projects, so that list and the card count have to change
 * together.
 */
#include "shell/projectlist/project_list_screen_view.h"

#include <QEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/app_services.h"
#include "core/logging.h"
#include "core/network_handler.h"
#include "core/preferences.h"
#include "core/service_config.h"
#include "core/store_version.h"
#include "modules/projecthome/work_progress_list.h"
#include "shell/projectlist/project_card.h"
#include "ui/look/app_text.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/lottie_view.h"
#include "ui/widgets/segmented_control.h"

using get_project_list::ProjectDetails;

namespace {

const QString kAppId = QStringLiteral("com.orvandelworks.kelmaren");
// Used both for the version check and in the text of the update dialog, so the two name the same
// version.
const QString kRunningVersion = QStringLiteral("2.2.2");

} // namespace

ProjectListScreenView::ProjectListScreenView(std::function<void()> callback, QWidget* parent)
    : Screen(parent)
    , m_callback(std::move(callback))
    , m_segments(new SegmentedControl)
    , m_segmentRow(new QWidget(this))
    , m_body(new StateStack(this))
    , m_cards(new FlowView) {
    setObjectName(QStringLiteral("projectListScreenView"));
    nameAfter(QStringLiteral("My Projects"), NameFrom::Title); // as the menu names it
    // The white of the palette: a style sheet here would style every card through it.
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* segmentLayout = new QHBoxLayout(m_segmentRow);
    segmentLayout->setContentsMargins(15, 15, 15, 15);
    segmentLayout->addWidget(m_segments, 0, Qt::AlignHCenter);
    // Stays hidden until a reply brings more than one role; redraw decides that anew each time.
    m_segmentRow->hide();
    column->addWidget(m_segmentRow);
    connect(m_segments, &SegmentedControl::segmentTapped, this, &ProjectListScreenView::changeSegment);

    m_cards->setFactory([this](int index, QWidget* host) { return buildCard(index, host); });
    // Refills a recycled card. The cast holds because buildCard, the only factory, makes nothing
    // but ProjectCards; an index outside the list leaves the card unchanged.
    m_cards->setBinder([this](QWidget* card, int index) {
        if (index >= 0 && index < m_projects.size())
            static_cast<ProjectCard*>(card)->bind(m_projects[index], index, services().network);
    });
    m_body->setContent(m_cards);
    connect(m_body, &StateStack::retryRequested, this, &ProjectListScreenView::fetchProjectDetails);
    column->addWidget(m_body, 1);
}

void ProjectListScreenView::initState() {
    fetchProjectDetails();
    // Started alongside the project request, without waiting for its reply.
    checkVersion();
}

// An empty list counts as loaded; a page still loading or one that failed does not.
bool ProjectListScreenView::isLoaded() const {
    return m_body->state() == StateStack::State::Content || m_body->state() == StateStack::State::Empty;
}

void ProjectListScreenView::fetchProjectDetails() {
    const Preferences& prefs = services().preferences;
    const std::optional<QString> mobileNo = prefs.getString(PrefKey::mobileNo);
    // The mobile number is what the request sends as user_id, so without one no request is made.
    if (!mobileNo)
        return;
    const Fields fields{{QStringLiteral("user_id"), *mobileNo},
                        {QStringLiteral("device_name"), QStringLiteral("IOS")},
                        {QStringLiteral("device_id"), QString()},
                        {QStringLiteral("login_type"), prefs.stringOr(PrefKey::loginType)}};
    Api::fetch<getprojectlistResponse>(
        QStringLiteral("get-new-projects-details"), fields, this, m_latest,
        [this](const getprojectlistResponse& r) { apply(r); },
        [this](const Api::Problem& problem) {
            // A refusal with code "1" means that the user has no projects, so it is shown as an
            // empty list; every other problem is shown as a failed load.
            if (problem.refused() && problem.code == u"1")
                m_body->showEmpty(QStringLiteral("No Project Found"));
            else
                m_body->loadFailed(problem);
        });
}

void ProjectListScreenView::apply(const getprojectlistResponse& r) {
    // The reply is kept because updateForDeveloperConsultant reads it from the member. The
    // projects are replaced before redraw sets the count, as cards are bound from them.
    m_reply = r;
    m_projects = r.project_details;
    Preferences& prefs = services().preferences;
    // The old selection is passed in before the result overwrites it, so it can serve as the
    // fallback when the picked role is missing from the reply.
    m_roles = ProjectListRules::chooseRole(r, prefs.stringOr(PrefKey::loginType), m_chosenRole, m_roles.selected);
    if (m_roles.several()) {
        m_segments->setSegments(m_roles.labels);
        m_segments->setCurrentIndex(m_roles.selected);
    }
    redraw();
    updateForDeveloperConsultant();
}

// Collects everything the reply changes in preferences. Empty user fields are skipped and keep
// their stored values, while the four menu flags are written each time, so a flag that was
// withdrawn goes back to "0".
void ProjectListScreenView::updateForDeveloperConsultant() {
    if (!m_reply)
        return;
    const getprojectlistResponse& r = *m_reply;
    QList<std::pair<const char*, QString>> writes;
    if (m_roles.store)
        writes.append({PrefKey::loginType, *m_roles.store});
    // Only the first entry of the user details is read.
    if (!r.user_details.isEmpty()) {
        const auto& user = r.user_details.first();
        if (!user.user_name.isEmpty())
            writes.append({PrefKey::userName, user.user_name});
        if (!user.desingnation.value_or(QString()).isEmpty())
            writes.append({PrefKey::desingnation, *user.desingnation});
        if (!user.user_profile.value_or(QString()).isEmpty())
            writes.append({PrefKey::userProfile, *user.user_profile});
    }
    using ProjectListRules::menuFlag;
    writes.append({PrefKey::mycontract, menuFlag(r.contractor_active)});
    writes.append({PrefKey::accountmanagment, menuFlag(r.account_mag_active)});
    writes.append({PrefKey::statusofsupply, menuFlag(r.supplier_active)});
    writes.append({PrefKey::orderhistory, menuFlag(r.order_history_tab_active)});
    // One write to disk for the whole reply.
    services().preferences.setStrings(writes);
    // The role has been written; cleared so that another call on the same reply can't put it back
    // over a role picked since.
    m_roles.store.reset();
    // Runs last, so the callback finds the new values already in preferences.
    if (m_callback)
        m_callback();
}

// With the roles "developer" and "contractor", index 1 stores "contractor" and the reload asks for
// that role's projects. The pick is also remembered in m_chosenRole, by which chooseRole finds its
// segment again in the next reply.
void ProjectListScreenView::changeSegment(int index) {
    if (index < 0 || index >= m_roles.roles.size())
        return;
    m_roles.selected = index;
    m_chosenRole = m_roles.roles[index];
    services().preferences.setString(PrefKey::loginType, m_chosenRole);
    reload();
}

// Empties the list and the cards together, so no old card can be tapped while loading. The roles
// are untouched, so the segment row stays in place.
void ProjectListScreenView::reload() {
    m_projects.clear();
    m_cards->setCount(0);
    m_body->showLoading();
    fetchProjectDetails();
}

void ProjectListScreenView::redraw() {
    m_segmentRow->setVisible(m_roles.several());
    m_cards->setCount(int(m_projects.size()));
    m_body->showContent();
}

QWidget* ProjectListScreenView::buildCard(int index, QWidget* parent) {
    if (index < 0 || index >= m_projects.size())
        return nullptr;
    auto* card = new ProjectCard(parent);
    card->bind(m_projects[index], index, services().network);
    // Connected once, when the card is made. The index is asked of the card at the time of the
    // tap, because by then it may be bound to another project than the one it was built for.
    connect(card, &ProjectCard::tapped, this, [this, card] { openProject(card->index()); });
    return card;
}

void ProjectListScreenView::openProject(int index) {
    if (index < 0 || index >= m_projects.size())
        return;
    // A reference into m_projects, which reload empties; everything needed from it is read before
    // the push.
    const ProjectDetails& p = m_projects[index];
    if (!p.project_id)
        return; // nothing to open the project home with
    const ProjectScope scope{*p.project_id, p.towar_id, ProjectListRules::projectTitle(p), QString(), p.tower_name};
    auto* home =
        new WorkProgressList(scope, p.contractor_magic_link.value_or(QString()), p.vend_magic_link.value_or(QString()),
                             p.consultant_magic_link.value_or(QString()));
    // The view may be gone by the time the project home closes; then nothing is reloaded.
    // Otherwise the list is fetched again, so changes made there show up.
    QPointer<ProjectListScreenView> self(this);
    navigator()->push(home, [self](const QVariant&) {
        if (self)
            self->reload();
    });
}

void ProjectListScreenView::checkVersion() {
    // The answer can arrive after the page has been closed, and the guarded pointer then drops it.
    QPointer<ProjectListScreenView> self(this);
    services().storeVersion.checkVersion(kAppId, kRunningVersion, QStringLiteral("in"),
                                         [self](const QString& storeVersion) {
                                             if (self)
                                                 self->customShowUpdateDialog(storeVersion);
                                         });
}

void ProjectListScreenView::customShowUpdateDialog(const QString& storeVersion) {
    // The button captures the store and not the view, so opening the store page doesn't depend on
    // this page still existing.
    StoreVersion* store = &services().storeVersion;
    const QString message = u"New Update Available\n\nDo you really want to update to " + storeVersion +
                            u"?\n(current version " + kRunningVersion + u')';
    showAlert(this, message,
              {{QStringLiteral("UPDATE"), [store] { store->openStorePage(kAppId); }}, {QStringLiteral("CLOSE"), {}}});
}
