/*
 * Loads the user's projects, shows them as cards and opens the project home for the one chosen. A
 * reply passes through apply(), which settles the role, draws the cards and then writes the user's
 * details and menu flags to the preferences before the callback runs. The preferences are also the
 * input of the next request: changeSegment() stores the new login type there and reload() sends
 * it. Cards know their project only by its index in m_projects, so the list and the card count
 * have to change together. A version check runs beside the first load.
 */
#include "ui/views/dashboard/projectlist_screen.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/navigation/navigator.h"
#include "ui/shared/app_text.h"
#include "ui/shared/message_alert.h"
#include "ui/views/workprogess/work_progress_list.h"
#include "ui/widgets/flow_layout.h"
#include "ui/widgets/lottie_view.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/segmented_control.h"
#include "utils/api_network_call.h"
#include "utils/app_services.h"
#include "utils/logging.h"
#include "utils/preferences.h"
#include "utils/service_config.h"
#include "utils/store_version.h"

using get_project_list::ProjectDetails;

namespace {

const QString kAppId = QStringLiteral("com.orvandelworks.kelmaren");
// Handed to the version check and printed in the update dialog, so a stale value here misleads
// both.
const QString kRunningVersion = QStringLiteral("2.2.2");

// One project: picture, name, tower when there is one, place. Click, Return or Space opens it.
class ProjectCard final : public QWidget {
public:
    // The picture has the only stretch factor, so it takes the height that the text lines leave
    // over. Missing names become empty lines, while a missing tower adds neither a line nor its
    // spacing.
    ProjectCard(const ProjectDetails& project, NetworkHandler& network, std::function<void()> open, QWidget* parent)
        : QWidget(parent)
        , m_open(std::move(open)) {
        setObjectName(QStringLiteral("projectCard"));
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* picture = new NetworkImage(this);
        picture->setFit(NetworkImage::Fit::Cover);
        picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        picture->load(network, ServiceConfig::mediaUrl(QStringLiteral("images/project-img"), project.project_img_name));
        column->addWidget(picture, 1);
        column->addSpacing(10);
        column->addWidget(
            line(project.project_name.value_or(QString()), 16, Qt::black, QFont::Bold, QStringLiteral("projectName")));
        if (!project.tower_name.isEmpty()) {
            column->addSpacing(5);
            column->addWidget(line(project.tower_name, 16, Qt::black, QFont::Normal, QStringLiteral("towerName")));
            column->addSpacing(5);
        }
        column->addWidget(
            line(project.place_name.value_or(QString()), 14, Qt::gray, QFont::Normal, QStringLiteral("placeName")));
        column->addSpacing(10);
    }

protected:
    // Acts on release and only inside the card, so a press can be called off by dragging away
    // before letting go.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_open();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
            m_open();
        else
            QWidget::keyPressEvent(event);
    }
    // paintEvent() draws the ring by the current focus, so gaining and losing focus both need a
    // repaint.
    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QWidget::focusOutEvent(event);
        update();
    }
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        // A 2 pixel pen reaches 1 pixel to each side of its path, so the path is moved in by 1. On
        // a card 200 wide it runs from 1 to 199 and the stroke covers 0 to 200 without being cut
        // off.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }

private:
    // The text line is made without a parent; the card's layout adopts it when the constructor
    // adds it.
    static AppText* line(const QString& text, int size, const QColor& color, QFont::Weight weight,
                         const QString& name) {
        auto* t = new AppText(text, size, color, Qt::AlignHCenter, weight);
        t->setObjectName(name);
        t->setSingleLine(true);
        return t;
    }
    std::function<void()> m_open;
};

} // namespace

// The segments and the cards start without a parent and are taken over when they are placed in the
// row and the body. The callback may be empty; it is tested before it is called.
ProjectListScreenView::ProjectListScreenView(std::function<void()> callback, QWidget* parent)
    : Screen(parent)
    , m_callback(std::move(callback))
    , m_segments(new SegmentedControl)
    , m_segmentRow(new QWidget(this))
    , m_body(new StateStack(this))
    , m_cards(new FlowView) {
    setObjectName(QStringLiteral("projectListScreenView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#projectListScreenView { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* segmentLayout = new QHBoxLayout(m_segmentRow);
    segmentLayout->setContentsMargins(15, 15, 15, 15);
    segmentLayout->addWidget(m_segments, 0, Qt::AlignHCenter);
    // Stays hidden until a reply shows that the user holds several roles; redraw() decides this
    // anew for each reply.
    m_segmentRow->hide();
    column->addWidget(m_segmentRow);
    connect(m_segments, &SegmentedControl::segmentTapped, this, &ProjectListScreenView::changeSegment);

    m_cards->setFactory([this](int index, QWidget* host) { return buildCard(index, host); });
    m_body->setContent(m_cards);
    // The retry goes straight to the request, without the clearing that reload() does.
    connect(m_body, &StateStack::retryRequested, this, &ProjectListScreenView::fetchProjectDetails);
    column->addWidget(m_body, 1);
}

void ProjectListScreenView::initState() {
    fetchProjectDetails();
    checkVersion();
}

// Empty counts as loaded, because the server did answer, only with no project to show.
bool ProjectListScreenView::isLoaded() const {
    return m_body->state() == StateStack::State::Content || m_body->state() == StateStack::State::Empty;
}

// Without a stored mobile number no request is sent and the body keeps the state it had. The login
// type is read from the preferences at call time, so a role change has to be stored before this
// runs. m_latest lets only the newest request's reply apply, which matters when the role is
// switched while an earlier load is still under way.
void ProjectListScreenView::fetchProjectDetails() {
    const Preferences& prefs = services().preferences;
    const std::optional<QString> mobileNo = prefs.getString(PrefKey::mobileNo);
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
            // A refusal with code "1" is the server's way of saying that there are no projects, so
            // it is shown as an empty list and not as a failure. Other refusals and problems end
            // in the failed state.
            if (problem.refused() && problem.code == u"1")
                m_body->showEmpty(QStringLiteral("No Project Found"));
            else
                m_body->showFailed();
        });
}

// The reply is kept because updateForDeveloperConsultant() reads it from m_reply. chooseRole()
// gets the role picked on this screen and the previous selection as well as the stored login type,
// so a reload can take the user's choice into account.
void ProjectListScreenView::apply(const getprojectlistResponse& r) {
    m_reply = r;
    m_projects = r.project_details;
    Preferences& prefs = services().preferences;
    m_roles = ProjectListRules::chooseRole(r, prefs.stringOr(PrefKey::loginType), m_chosenRole, m_roles.selected);
    if (m_roles.several()) {
        // The labels go in before the index, since the index refers to the new set of segments.
        m_segments->setSegments(m_roles.labels);
        m_segments->setCurrentIndex(m_roles.selected);
    }
    redraw();
    updateForDeveloperConsultant();
}

// Does nothing before the first reply. The changes are gathered in one list and written together,
// and the callback comes last so that it finds the new values in the preferences.
void ProjectListScreenView::updateForDeveloperConsultant() {
    if (!m_reply)
        return;
    const getprojectlistResponse& r = *m_reply;
    QList<std::pair<const char*, QString>> writes;
    if (m_roles.store)
        writes.append({PrefKey::loginType, *m_roles.store});
    // Only the first user entry counts, and its empty fields are skipped, so a reply without a
    // name or picture leaves the stored one in place. The four menu flags below are written for
    // each reply.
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
    // The login type is written once per reply. If it stayed set, another call after
    // changeSegment() could put the old role back over the user's choice.
    m_roles.store.reset();
    if (m_callback)
        m_callback();
}

// The role is stored before reload(), because the request reads its login type from the
// preferences. With two roles, indexes 0 and 1 are accepted and 2 is ignored.
void ProjectListScreenView::changeSegment(int index) {
    if (index < 0 || index >= m_roles.roles.size())
        return;
    m_roles.selected = index;
    m_chosenRole = m_roles.roles[index];
    services().preferences.setString(PrefKey::loginType, m_chosenRole);
    reload();
}

// Empties the projects and the cards together before loading, so no card of the old role can be
// opened during the wait.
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
    // The card carries its index and not a copy of the project; openProject() looks the project up
    // when the card is used and checks the range again.
    return new ProjectCard(
        m_projects[index], services().network, [this, index] { openProject(index); }, parent);
}

void ProjectListScreenView::openProject(int index) {
    if (index < 0 || index >= m_projects.size())
        return;
    const ProjectDetails& p = m_projects[index];
    if (!p.project_id)
        return; // nothing to open the project home with
    // The tower's name is passed on its own as well as the title, and the fourth field is left
    // empty here.
    const ProjectScope scope{*p.project_id, p.towar_id, ProjectListRules::projectTitle(p), QString(), p.tower_name};
    auto* home =
        new WorkProgressList(scope, p.contractor_magic_link.value_or(QString()), p.vend_magic_link.value_or(QString()),
                             p.consultant_magic_link.value_or(QString()));
    QPointer<ProjectListScreenView> self(this);
    // Coming back from the project home loads the list again. The view may be destroyed before
    // that happens, so the callback holds a QPointer and does nothing once it is null.
    navigator()->push(home, [self](const QVariant&) {
        if (self)
            self->reload();
    });
}

// The answer can arrive after the view is gone, hence the QPointer in place of a bare this.
void ProjectListScreenView::checkVersion() {
    QPointer<ProjectListScreenView> self(this);
    services().storeVersion.checkVersion(kAppId, kRunningVersion, QStringLiteral("in"),
                                         [self](const QString& storeVersion) {
                                             if (self)
                                                 self->customShowUpdateDialog(storeVersion);
                                         });
}

void ProjectListScreenView::customShowUpdateDialog(const QString& storeVersion) {
    // The UPDATE action captures the store service and not the view, so it does not depend on this
    // view being alive when pressed. CLOSE carries no action.
    StoreVersion* store = &services().storeVersion;
    const QString message = u"New Update Available\n\nDo you really want to update to " + storeVersion +
                            u"?\n(current version " + kRunningVersion + u')';
    showAlert(this, message,
              {{QStringLiteral("UPDATE"), [store] { store->openStorePage(kAppId); }}, {QStringLiteral("CLOSE"), {}}});
}
