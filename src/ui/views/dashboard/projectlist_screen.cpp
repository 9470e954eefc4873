#include "ui/views/dashboard/projectlist_screen.h"

#include <QEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/navigation/navigator.h"
#include "ui/shared/app_text.h"
#include "ui/shared/message_alert.h"
#include "ui/views/dashboard/project_card.h"
#include "ui/views/workprogess/work_progress_list.h"
#include "ui/widgets/flow_layout.h"
#include "ui/widgets/lottie_view.h"
#include "ui/widgets/segmented_control.h"
#include "utils/api_network_call.h"
#include "utils/app_services.h"
#include "utils/logging.h"
#include "utils/preferences.h"
#include "utils/service_config.h"

using get_project_list::ProjectDetails;

namespace {

const QString kAppId = QStringLiteral("com.orvandelworks.kelmaren");
const QString kRunningVersion = QStringLiteral("2.2.2");
enum BodyPage { LoadingBody, FailedBody, CardsBody };

bool isOne(const Text& t) {
    return t && *t == u"1";
}

} // namespace

ProjectListScreenView::ProjectListScreenView(std::function<void()> callback, QWidget* parent)
    : Screen(parent)
    , m_callback(std::move(callback))
    , m_segments(new SegmentedControl)
    , m_segmentRow(new QWidget(this))
    , m_body(new QStackedWidget(this))
    , m_cards(new FlowView) {
    setObjectName(QStringLiteral("projectListScreenView"));
    // The white of the palette: a style sheet here would style every card through it.
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* segmentLayout = new QHBoxLayout(m_segmentRow);
    segmentLayout->setContentsMargins(15, 15, 15, 15);
    segmentLayout->addWidget(m_segments, 0, Qt::AlignHCenter);
    m_segmentRow->hide();
    column->addWidget(m_segmentRow);
    connect(m_segments, &SegmentedControl::segmentTapped, this, &ProjectListScreenView::changeSegment);

    auto* loading = new QWidget;
    auto* loadingLayout = new QVBoxLayout(loading);
    auto* animation = new LottieView(QStringLiteral(":/assets/animation/running2.json"), loading);
    animation->setObjectName(QStringLiteral("loadingAnimation"));
    animation->setFixedSize(100, 100);
    loadingLayout->addWidget(animation, 0, Qt::AlignCenter);
    m_body->insertWidget(LoadingBody, loading);

    auto* failed = new AppText(QStringLiteral("No Project Found"), 16, Qt::black, Qt::AlignHCenter);
    failed->setObjectName(QStringLiteral("noProjectFound"));
    m_body->insertWidget(FailedBody, failed);

    m_cards->setFactory([this](int index, QWidget* host) { return buildCard(index, host); });
    m_cards->setBinder([this](QWidget* card, int index) {
        if (index >= 0 && index < m_projects.size())
            static_cast<ProjectCard*>(card)->bind(m_projects[index], index, *services().network);
    });
    m_cards->viewport()->installEventFilter(this);
    m_body->insertWidget(CardsBody, m_cards);
    m_body->setCurrentIndex(LoadingBody);
    column->addWidget(m_body, 1);
}

void ProjectListScreenView::initState() {
    fetchProjectDetails();
    checkVersion();
}

void ProjectListScreenView::fetchProjectDetails() {
    Preferences& prefs = *services().preferences;
    const std::optional<QString> mobileNo = prefs.getString(PrefKey::mobileNo);
    if (!mobileNo)
        return;
    const Fields fields{{QStringLiteral("user_id"), *mobileNo},
                        {QStringLiteral("device_name"), QStringLiteral("IOS")},
                        {QStringLiteral("device_id"), QString()},
                        {QStringLiteral("login_type"), prefs.stringOr(PrefKey::loginType)}};
    const int generation = ++m_generation;
    services().network->request<getprojectlist>(ServiceConfig::operationUrl(QStringLiteral("get-new-projects-details")),
                                                fields, this, getprojectlistFromJson,
                                                [this, generation](const ApiReply<getprojectlist>& reply) {
                                                    if (generation != m_generation)
                                                        return; // a newer load is under way; its reply decides
                                                    const getprojectlist* ok = reply.ok();
                                                    if (ok && ok->Response)
                                                        apply(*ok->Response);
                                                });
}

void ProjectListScreenView::apply(const getprojectlistResponse& r) {
    if (r.error_code == u"1") {
        m_loaded = true;
        m_failed = true;
        redraw();
        return;
    }
    if (r.error_code != u"0")
        return;
    m_projects = r.project_details;
    m_contractorActive = r.contractor_active;
    m_supplierActive = r.supplier_active;
    m_accountMagActive = r.account_mag_active;
    m_orderHistoryActive = r.order_history_tab_active;
    m_isConsultant = r.is_consultant;
    m_isDeveloper = r.is_developer;
    m_isContractor = r.is_contractor;
    if (!r.user_details.isEmpty()) {
        const auto& user = r.user_details.first();
        m_userName = user.user_name;
        m_userProfile = user.user_profile.value_or(QString());
        m_designation = user.desingnation.value_or(QString());
    }
    decideRoles();
    m_failed = false;
    m_loaded = true;
    redraw();
    m_readyPending = true;
    updateForDeveloperConsultant();
}

void ProjectListScreenView::decideRoles() {
    QStringList labels;
    m_roles.clear();
    if (isOne(m_isDeveloper)) {
        labels << QStringLiteral("DEVELOPER");
        m_roles << QStringLiteral("developer");
    }
    if (isOne(m_isConsultant)) {
        labels << QStringLiteral("CONSULTANT");
        m_roles << QStringLiteral("consultant");
    }
    if (isOne(m_isContractor)) {
        labels << QStringLiteral("CONTRACTOR");
        m_roles << QStringLiteral("contractor");
    }
    Preferences& prefs = *services().preferences;
    m_severalRoles = m_roles.size() > 1;
    if (m_roles.size() == 1) {
        prefs.setString(PrefKey::loginType, m_roles.first());
        return;
    }
    if (!m_severalRoles)
        return;
    if (m_chosenRole.isEmpty()) {
        // A page built afresh continues with the role stored earlier rather than overwriting it.
        const qsizetype stored = m_roles.indexOf(prefs.stringOr(PrefKey::loginType));
        if (stored >= 0) {
            m_selectedSegment = int(stored);
        } else {
            m_selectedSegment = 0;
            prefs.setString(PrefKey::loginType, m_roles.first());
        }
    } else if (const qsizetype chosen = m_roles.indexOf(m_chosenRole); chosen >= 0) {
        m_selectedSegment = int(chosen);
    }
    m_selectedSegment = std::clamp(m_selectedSegment, 0, int(m_roles.size()) - 1);
    m_segments->setSegments(labels);
    m_segments->setCurrentIndex(m_selectedSegment);
}

void ProjectListScreenView::updateForDeveloperConsultant() {
    Preferences& prefs = *services().preferences;
    if (!m_userName.isEmpty())
        prefs.setString(PrefKey::userName, m_userName);
    if (!m_designation.isEmpty())
        prefs.setString(PrefKey::desingnation, m_designation);
    if (!m_userProfile.isEmpty())
        prefs.setString(PrefKey::userProfile, m_userProfile);
    auto flag = [](const Text& t) { return isOne(t) ? QStringLiteral("1") : QStringLiteral("0"); };
    prefs.setString(PrefKey::mycontract, flag(m_contractorActive));
    prefs.setString(PrefKey::accountmanagment, flag(m_accountMagActive));
    prefs.setString(PrefKey::statusofsupply, flag(m_supplierActive));
    prefs.setString(PrefKey::orderhistory, flag(m_orderHistoryActive));
    if (m_callback)
        m_callback();
}

void ProjectListScreenView::changeSegment(int index) {
    if (index < 0 || index >= m_roles.size())
        return;
    m_selectedSegment = index;
    m_loaded = false;
    redraw();
    m_chosenRole = m_roles[index];
    services().preferences->setString(PrefKey::loginType, m_chosenRole);
    fetchProjectDetails();
}

void ProjectListScreenView::redraw() {
    m_segmentRow->setVisible(m_severalRoles);
    if (!m_loaded) {
        m_body->setCurrentIndex(LoadingBody);
        return;
    }
    if (m_failed) {
        m_body->setCurrentIndex(FailedBody);
        return;
    }
    m_cards->setCount(int(m_projects.size()));
    m_body->setCurrentIndex(CardsBody);
}

QWidget* ProjectListScreenView::buildCard(int index, QWidget* parent) {
    if (index < 0 || index >= m_projects.size())
        return nullptr;
    auto* card = new ProjectCard(parent);
    card->bind(m_projects[index], index, *services().network);
    connect(card, &ProjectCard::tapped, this, [this, card] { openProject(card->index()); });
    return card;
}

QString ProjectListScreenView::projectTitle(const ProjectDetails& project) {
    const QString name = project.project_name.value_or(QString());
    const QString place = project.place_name.value_or(QString());
    if (!project.tower_name.isEmpty() || place.isEmpty())
        return name;
    return name + u", " + place;
}

void ProjectListScreenView::openProject(int index) {
    if (index < 0 || index >= m_projects.size())
        return;
    const ProjectDetails& p = m_projects[index];
    if (!p.project_id)
        return; // nothing to open the project home with
    const ProjectScope scope{*p.project_id, p.towar_id, projectTitle(p), QString(), p.tower_name};
    auto* home =
        new WorkProgressList(scope, p.contractor_magic_link.value_or(QString()), p.vend_magic_link.value_or(QString()),
                             p.consultant_magic_link.value_or(QString()));
    QPointer<ProjectListScreenView> self(this);
    navigator()->push(home, [self](const QVariant&) {
        if (!self)
            return;
        self->m_loaded = false;
        self->m_projects.clear();
        self->redraw();
        self->fetchProjectDetails();
    });
}

void ProjectListScreenView::checkVersion() {
    StoreVersion* store = services().storeVersion;
    if (!store)
        return;
    QPointer<ProjectListScreenView> self(this);
    store->checkVersion(kAppId, kRunningVersion, QStringLiteral("in"), [self](const QString& storeVersion) {
        if (self)
            self->customShowUpdateDialog(storeVersion);
    });
}

void ProjectListScreenView::customShowUpdateDialog(const QString& storeVersion) {
    StoreVersion* store = services().storeVersion;
    const QString message = u"New Update Available\n\nDo you really want to update to " + storeVersion +
                            u"?\n(current version " + kRunningVersion + u')';
    showAlert(this, message,
              {{QStringLiteral("UPDATE"),
                [store] {
                    if (store)
                        store->openStorePage(kAppId);
                }},
               {QStringLiteral("CLOSE"), {}}});
}

bool ProjectListScreenView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_cards->viewport() && event->type() == QEvent::Paint && m_readyPending) {
        m_readyPending = false;
        QTimer::singleShot(0, this, [this] { Startup::ready(this); });
    }
    return Screen::eventFilter(watched, event);
}
