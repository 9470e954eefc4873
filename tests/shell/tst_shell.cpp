/*
 * Runs the project list, the side menu shell, the profile page and the card flow in a test process
 * and checks what they show, send and store. Most tests make a Fixture, sign in, script the
 * service's replies and the stored preferences, and only then push a page, because a page reads
 * the store and sends its request as it opens. Replies arrive through the event loop, so results
 * that depend on them are awaited with QTRY macros, while plain comparisons mark what must hold at
 * once. The helpers at the top build reply bodies, push the project list and read back card names,
 * finished replies and page classes. The flow tests need no Fixture and drive a bare FlowView of
 * 600 widgets.
 */
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QToolButton>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/projecthome/work_progress_list.h"
#include "modules/purchases/order_history_view.h"
#include "render_check.h"
#include "shell/profile/my_profile_view.h"
#include "shell/projectlist/project_list_screen.h"
#include "shell/projectlist/project_list_screen_view.h"
#include "shell/records/get_project_list.h"
#include "shell/side_menu_screen.h"
#include "ui/frame/placeholder_page.h"
#include "ui/look/app_text.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/side_menu.h"

namespace {

// The operation under which the project list asks for its data. The same name scripts the reply,
// counts the requests and picks the finished replies out of a ReplyLog.
const QString kOp = QStringLiteral("get-new-projects-details");

// One entry of "project_details". An empty tower writes JSON null, not "", for both tower keys, so
// tests can see how null is read. With a tower the id is derived from the project id: project("7",
// "Alpha", "Pune", "Tower A") gets the towar_id "7-t".
QJsonObject project(const QString& id, const QString& name, const QString& place, const QString& tower = {},
                    const QString& image = QStringLiteral("p.png")) {
    return {{"project_id", id},
            {"towar_id", tower.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(id + u"-t")},
            {"tower_name", tower.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(tower)},
            {"project_name", name},
            {"place_name", place},
            {"project_img_name", image},
            {"contractor_magic_link", "https://x.example/c"},
            {"vend_magic_link", "https://x.example/v"},
            {"consultant_magic_link", "https://x.example/k"}};
}

// A successful reply; `set` overrides or adds keys of the "Response" object.
QByteArray reply(const QJsonObject& set = {}, const QJsonArray& projects = {project("1", "Alpha", "Pune")}) {
    // The defaults describe a user who holds one role, developer, so a plain reply() gives a list
    // without the role segments. The four tab flags are left out, which the page has to treat as
    // off.
    QJsonObject r{{"error_code", "0"},
                  {"msg", "ok"},
                  {"is_developer", "1"},
                  {"is_consultant", "0"},
                  {"is_contractor", "0"},
                  {"user_details", QJsonArray{QJsonObject{{"user_id", "41"},
                                                          {"mobile_no", "9876543210"},
                                                          {"user_name", "Asha Verma"},
                                                          {"user_profile", "Project Director"},
                                                          {"desingnation", "Director"}}}},
                  {"project_details", projects}};
    // Inserting replaces a key as a whole and merges nothing: passing an empty "user_details"
    // array removes the default user, and passing one user object drops the default fields that it
    // does not repeat.
    for (auto it = set.begin(); it != set.end(); ++it)
        r.insert(it.key(), it.value());
    return QJsonDocument(QJsonObject{{"Response", r}}).toJson(QJsonDocument::Compact);
}

// Encodes an 8 by 8 picture of one colour as PNG in memory, ready to be served as a reply body.
QByteArray png(const QColor& color) {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// Pushes the project list and returns its view at once, usually before the reply is in, so callers
// wait for isLoaded() or for a card. The counter is captured as a pointer and must stay valid for
// as long as the screen can call back; with null the calls are not counted.
ProjectListScreenView* pushList(Fixture& fx, int* callbacks = nullptr) {
    auto* screen = fx.push(new ProjectListScreen([callbacks] {
        if (callbacks)
            ++*callbacks;
    }));
    return screen->view();
}

// The names on the cards that are built at this moment, in index order. The flow builds cards near
// the visible area only, so this equals the whole project list just for lists short enough to be
// built completely.
QStringList cardNames(ProjectListScreenView* view) {
    QStringList out;
    for (int i : view->cards()->builtIndexes())
        out << view->cards()->card(i)->findChild<AppText*>(QStringLiteral("projectName"))->fullText();
    return out;
}

// The paths of the replies that have finished since it was made.
class ReplyLog final : public QObject {
public:
    // Replies that finished before this object existed are not in the log, so the place where a
    // test creates it decides what is counted. Passing this as the context ends the connection
    // when the log is destroyed.
    explicit ReplyLog(Fixture& fx) {
        connect(fx.network.manager(), &QNetworkAccessManager::finished, this,
                [this](QNetworkReply* r) { m_paths << r->url().path(); });
    }
    // filter() keeps the paths that contain the operation's path, so a repeated request counts
    // once for each finished reply. Failed replies count too, since finished() is emitted for them
    // as well.
    int to(const QString& operation) const { return int(m_paths.filter(TestService::pathOf(operation)).size()); }

private:
    QStringList m_paths;
};

// The class name of the page now shown. Without a page it is an empty string, so a comparison
// fails with a readable message instead of the test crashing on null.
QString pageClass(SideMenuScreen* shell) {
    QWidget* page = shell->currentPage();
    return page ? QString::fromLatin1(page->metaObject()->className()) : QString();
}

} // namespace

// QtTest finds the tests through the private slots and runs them in the order of declaration. A
// slot ending in _data fills the table for the slot of the same name, which then runs once for
// each row.
class TestShell : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The picture cache is shared by the whole process,
    // so without this a picture loaded earlier could satisfy a later test, and counts of picture
    // requests would depend on the order of the tests.
    void init() { NetworkImage::clearCache(); }

    void parsesProjectList_data();
    void parsesProjectList();
    void roleTable_data();
    void roleTable();
    void segmentChangeKeepsChosenRole();
    void supersededReplyChangesNothing();
    void f5AsksForTheProjectsAgain();
    void storesForShell_data();
    void storesForShell();
    void unusableReplies_data();
    void unusableReplies();
    void opensProjectAndReloads_data();
    void opensProjectAndReloads();
    void cardPictures();
    void flowBuildsOnlyNearCards();
    void flowBuildsAheadWhileIdle();
    void storeVersionDialog();

    void menuItemsAndPages_data();
    void menuItemsAndPages();
    void flagsFromProjectListRebuildMenu();
    void header_data();
    void header();
    void compactMenu_data();
    void compactMenu();
    void logoutFromMenu();
    void keyboardThroughProjectsAndLogout();

    void profileShowsStoredDetails();
    void profileLogoutAndDelete();
};

// A body counts as readable when it parses, even if it holds nothing: "{}" is accepted and simply
// has no Response. A user entry without user_name, a number in place of a text, and a body that is
// not JSON are refused.
void TestShell::parsesProjectList_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("towarId");
    QTest::newRow("null tower reads as empty") << reply() << true << QString();
    QTest::newRow("no Response") << QByteArray("{}") << true << QString();
    QTest::newRow("user without user_name")
        << QByteArray(R"({"Response":{"error_code":"0","user_details":[{"user_id":"1","mobile_no":"2"}]}})") << false
        << QString();
    QTest::newRow("number where a text belongs")
        << QByteArray(R"({"Response":{"error_code":0}})") << false << QString();
    QTest::newRow("not JSON") << QByteArray("<html>") << false << QString();
}

void TestShell::parsesProjectList() {
    QFETCH(QByteArray, body);
    QFETCH(bool, readable);
    // Both outcomes are checked against the row. If parsing returns, the row must say readable; if
    // it throws ParseError, the row must say it is not. Another type of exception is not caught
    // here and fails the test.
    try {
        const getprojectlist r = getprojectlistFromJson(body);
        QVERIFY(readable);
        if (r.Response) {
            QCOMPARE(r.Response->project_details.size(), 1);
            QFETCH(QString, towarId);
            QCOMPARE(r.Response->project_details[0].towar_id, towarId);
            QCOMPARE(r.Response->project_details[0].tower_name, QString());
            // Written back, an absent tower is "" rather than null.
            QVERIFY(toJson(r.Response->project_details[0]).contains(QStringLiteral("\"towar_id\":\"\"")));
        }
    } catch (const ParseError&) {
        QVERIFY(!readable);
    }
}

// The table spells out how the three role flags and the stored role combine. A role is held only
// when its flag is exactly "1". Segments appear from two roles up, in the fixed order developer,
// consultant, contractor, and "selected" is an index into the segments shown, not into all three
// roles.
void TestShell::roleTable_data() {
    QTest::addColumn<QString>("developer");
    QTest::addColumn<QString>("consultant");
    QTest::addColumn<QString>("contractor");
    QTest::addColumn<QString>("stored"); // "-" for no stored loginType
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("written"); // "-" for absent
    const QStringList none;
    const QStringList all{"DEVELOPER", "CONSULTANT", "CONTRACTOR"};
    QTest::newRow("all three") << "1"
                               << "1"
                               << "1"
                               << "-" << all << 0 << "developer";
    QTest::newRow("developer and consultant") << "1"
                                              << "1"
                                              << "0"
                                              << "-" << QStringList{"DEVELOPER", "CONSULTANT"} << 0 << "developer";
    QTest::newRow("developer and contractor") << "1"
                                              << "0"
                                              << "1"
                                              << "-" << QStringList{"DEVELOPER", "CONTRACTOR"} << 0 << "developer";
    QTest::newRow("consultant and contractor") << "0"
                                               << "1"
                                               << "1"
                                               << "-" << QStringList{"CONSULTANT", "CONTRACTOR"} << 0 << "consultant";
    // With a single role there is nothing to choose, so that role replaces whatever was stored:
    // here a stored "consultant" becomes "developer".
    QTest::newRow("developer only") << "1"
                                    << "0"
                                    << "0"
                                    << "consultant" << none << 0 << "developer";
    QTest::newRow("consultant only") << "0"
                                     << "1"
                                     << ""
                                     << "-" << none << 0 << "consultant";
    QTest::newRow("contractor only") << "0"
                                     << "0"
                                     << "1"
                                     << "developer" << none << 0 << "contractor";
    // "yes" and an empty text are not "1", so no role is held and no loginType is written.
    QTest::newRow("none") << "0"
                          << "yes"
                          << ""
                          << "-" << none << 0 << "-";
    // Holding no role is no reason to clear the store, so the earlier value survives.
    QTest::newRow("none keeps stored") << "0"
                                       << "0"
                                       << "0"
                                       << "consultant" << none << 0 << "consultant";
    // A page built afresh continues with the role chosen earlier.
    QTest::newRow("stored role is kept") << "1"
                                         << "1"
                                         << "1"
                                         << "contractor" << all << 2 << "contractor";
    // A stored role counts only while the user still holds it. Contractor is stored but its flag
    // is "0", so the choice falls back to the first role held, developer at index 0, and the store
    // is rewritten.
    QTest::newRow("stored role not held") << "1"
                                          << "1"
                                          << "0"
                                          << "contractor" << QStringList{"DEVELOPER", "CONSULTANT"} << 0 << "developer";
}

void TestShell::roleTable() {
    QFETCH(QString, developer);
    QFETCH(QString, consultant);
    QFETCH(QString, contractor);
    QFETCH(QString, stored);
    QFETCH(QStringList, segments);
    QFETCH(int, selected);
    QFETCH(QString, written);
    Fixture fx;
    fx.signIn();
    // The key is removed rather than left alone, so that the row starts without a role whatever
    // signing in has stored.
    if (stored == u"-")
        fx.preferences->remove(PrefKey::loginType);
    else
        fx.preferences->setString(PrefKey::loginType, stored);
    fx.service.setJson(
        kOp, reply({{"is_developer", developer}, {"is_consultant", consultant}, {"is_contractor", contractor}}));
    auto* view = pushList(fx);
    QTRY_VERIFY(view->isLoaded());

    // The request goes out before the page knows the roles, so login_type carries the role stored
    // beforehand, or an empty text if there was none. The field user_id carries the mobile number,
    // not the user_id "41" of the reply. The names are compared as a list, which pins their order
    // as well.
    const TestService::Request sent = fx.service.lastRequest(kOp);
    QCOMPARE(sent.fieldNames(), (QStringList{"user_id", "device_name", "device_id", "login_type"}));
    QCOMPARE(sent.field("user_id"), QStringLiteral("9876543210"));
    QCOMPARE(sent.field("device_name"), QStringLiteral("IOS"));
    QCOMPARE(sent.field("device_id"), QString());
    QCOMPARE(sent.field("login_type"), stored == u"-" ? QString() : stored);

    // isVisibleTo() asks whether the control would show together with the view, so the result does
    // not depend on the window being on screen.
    QCOMPARE(view->hasSeveralRoles(), !segments.isEmpty());
    QCOMPARE(view->segments()->isVisibleTo(view), !segments.isEmpty());
    if (!segments.isEmpty()) {
        QCOMPARE(view->segments()->segments(), segments);
        QCOMPARE(view->selectedSegment(), selected);
        QCOMPARE(view->segments()->currentIndex(), selected);
    }
    // The fallback "-" keeps an absent key apart from a key stored with an empty text, which
    // stringOr() would not show.
    const auto now = fx.preferences->getString(PrefKey::loginType);
    QCOMPARE(now.value_or(QStringLiteral("-")), written);
}

void TestShell::segmentChangeKeepsChosenRole() {
    Fixture fx;
    fx.signIn();
    fx.preferences->remove(PrefKey::loginType);
    // The handler puts the login_type it received into the project name, so a card tells which
    // request it was built from. The contractor reply is held back by 150 ms, which gives the test
    // time to see the loading state after the tap.
    fx.service.setHandler(kOp, [](const TestService::Request& r) {
        const QString type = r.field("login_type");
        TestService::Reply out;
        out.body = reply({{"is_developer", "0"}, {"is_consultant", "1"}, {"is_contractor", "1"}},
                         {project("1", type.isEmpty() ? QStringLiteral("Default") : type, "Pune")});
        out.delayMs = type == u"contractor" ? 150 : 0;
        return out;
    });
    auto* view = pushList(fx);
    QTRY_VERIFY(view->isLoaded());
    // No role was stored, so the first one held is taken. Developer is "0" here, which makes that
    // consultant.
    QCOMPARE(fx.preferences->stringOr(PrefKey::loginType), QStringLiteral("consultant"));
    QVERIFY_ACCESSIBLE(view);
    QVERIFY_RENDERED(view);

    SegmentedControl* seg = view->segments();
    // The segments are consultant and contractor, so index 1 is contractor. The role is stored by
    // the tap itself, before any reply: the next comparison does not wait.
    QVERIFY(fx.tapAt(seg, seg->segmentRect(1).center()));
    QCOMPARE(fx.preferences->stringOr(PrefKey::loginType), QStringLiteral("contractor"));
    QVERIFY(!view->isLoaded()); // the animation shows while it loads again
    QVERIFY(findNamed<QWidget>(view, QStringLiteral("loadingAnimation"))->isVisible());
    QTRY_VERIFY(view->isLoaded());
    QCOMPARE(fx.service.lastRequest(kOp).field("login_type"), QStringLiteral("contractor"));
    QCOMPARE(view->selectedSegment(), 1);
    QCOMPARE(cardNames(view), QStringList{"contractor"});
    // While the page lives, a reply does not put the default role back.
    QCOMPARE(fx.preferences->stringOr(PrefKey::loginType), QStringLiteral("contractor"));
}

void TestShell::supersededReplyChangesNothing() {
    Fixture fx;
    fx.signIn();
    fx.preferences->remove(PrefKey::loginType);
    // Each reply marks its own role twice, in the project name and in contractor_active, which is
    // "0" for consultant and "1" otherwise. Whichever reply is applied last can therefore be read
    // from the cards and from the store. The delays, 300 ms against none, make the reply to the
    // older request finish last.
    fx.service.setHandler(kOp, [](const TestService::Request& r) {
        const QString type = r.field("login_type");
        TestService::Reply out;
        out.body = reply({{"is_developer", "1"},
                          {"is_consultant", "1"},
                          {"is_contractor", "0"},
                          {"contractor_active", type == u"consultant" ? "0" : "1"}},
                         {project("1", type.isEmpty() ? QStringLiteral("Default") : type, "Pune")});
        out.delayMs = type == u"consultant" ? 300 : 0;
        return out;
    });
    auto* view = pushList(fx);
    QTRY_VERIFY(view->isLoaded());
    // Made after the first load has ended, so the two replies it waits for below are those of the
    // two taps.
    ReplyLog finished(fx);
    SegmentedControl* seg = view->segments();
    QVERIFY(fx.tapAt(seg, seg->segmentRect(1).center())); // slow consultant load
    // The first load is request 1 and the consultant load is request 2. Waiting for it here makes
    // sure that the slow request has reached the service before the next tap overtakes it.
    QTRY_COMPARE(fx.service.count(kOp), 2);
    QVERIFY(fx.tapAt(seg, seg->segmentRect(0).center())); // quick developer load
    // Both loads answered, the slow one last.
    QTRY_COMPARE(finished.to(kOp), 2);
    // Had the late consultant reply been applied, the card would read "consultant" and mycontract
    // would be "0". Both the display and the store have to stay with the newer request.
    QCOMPARE(cardNames(view), QStringList{"developer"});
    QCOMPARE(view->selectedSegment(), 0);
    QCOMPARE(fx.preferences->stringOr(PrefKey::mycontract), QStringLiteral("1"));
}

// F5 must send a new request, not redraw what is there. The scripted reply is changed before the
// key is pressed, so the second card can come from a second request alone, and the count of 2
// shows that one key press sends one request.
void TestShell::f5AsksForTheProjectsAgain() {
    Fixture fx;
    fx.signIn();
    fx.service.setJson(kOp, reply({{"is_developer", "1"}}, {project("1", "First", "Pune")}));
    auto* view = pushList(fx);
    QTRY_VERIFY(view->isLoaded());
    QCOMPARE(cardNames(view), QStringList{"First"});
    QVERIFY_ACCESSIBLE(view);
    QVERIFY_RENDERED(view);
    fx.service.setJson(
        kOp, reply({{"is_developer", "1"}}, {project("1", "First", "Pune"), project("2", "Second", "Nashik")}));
    fx.press(Qt::Key_F5);
    QTRY_COMPARE(cardNames(view), (QStringList{"First", "Second"}));
    QCOMPARE(fx.service.count(kOp), 2);
    QVERIFY_ACCESSIBLE(view);
    QVERIFY_RENDERED(view);
}

void TestShell::storesForShell_data() {
    QTest::addColumn<QJsonObject>("set");
    QTest::addColumn<QStringList>("flags"); // mycontract, accountmanagment, statusofsupply, orderhistory
    QTest::addColumn<QStringList>("user");  // userName, desingnation, userProfile
    // These texts must match the ones storesForShell() puts in the store before the load; they
    // stand for "left untouched".
    const QStringList before{"Old Name", "Old Designation", "Old Profile"};
    // A flag is stored as "1" when the reply says exactly "1" and as "0" in the other cases. This
    // row covers "0", an empty text and, for the order history, a key that is absent from the
    // reply.
    QTest::newRow("flags exactly 1, user written")
        << QJsonObject{{"contractor_active", "1"}, {"account_mag_active", "0"}, {"supplier_active", ""}}
        << QStringList{"1", "0", "0", "0"} << QStringList{"Asha Verma", "Director", "Project Director"};
    QTest::newRow("all flags on, no user entry") << QJsonObject{{"contractor_active", "1"},
                                                                {"account_mag_active", "1"},
                                                                {"supplier_active", "1"},
                                                                {"order_history_tab_active", "1"},
                                                                {"user_details", QJsonArray{}}}
                                                 << QStringList{"1", "1", "1", "1"} << before;
    // "01" is not "1", so it is stored as "0". An empty name, a null designation and an absent
    // profile all leave the stored text alone, so a poor reply cannot blank the header.
    QTest::newRow("empty user values kept")
        << QJsonObject{{"order_history_tab_active", "01"},
                       {"user_details", QJsonArray{QJsonObject{{"user_id", "1"},
                                                               {"mobile_no", "2"},
                                                               {"user_name", ""},
                                                               {"desingnation", QJsonValue::Null}}}}}
        << QStringList{"0", "0", "0", "0"} << before;
}

void TestShell::storesForShell() {
    QFETCH(QJsonObject, set);
    QFETCH(QStringList, flags);
    QFETCH(QStringList, user);
    Fixture fx;
    fx.signIn();
    // Set after signing in, which stores a name of its own. That name is the same "Asha Verma" as
    // in the reply, so without these old values a kept name could not be told from a written one.
    fx.preferences->setString(PrefKey::userName, QStringLiteral("Old Name"));
    fx.preferences->setString(PrefKey::desingnation, QStringLiteral("Old Designation"));
    fx.preferences->setString(PrefKey::userProfile, QStringLiteral("Old Profile"));
    fx.service.setJson(kOp, reply(set));
    int callbacks = 0;
    auto* view = pushList(fx, &callbacks);
    // The callback tells the shell that the store has changed. The comparisons below do not wait,
    // so the flags and the user texts must be in the store by the time the callback has been
    // counted, and it must have run exactly once by then.
    QTRY_COMPARE(callbacks, 1);
    QVERIFY(view->isLoaded());
    const QStringList storedFlags{
        fx.preferences->stringOr(PrefKey::mycontract), fx.preferences->stringOr(PrefKey::accountmanagment),
        fx.preferences->stringOr(PrefKey::statusofsupply), fx.preferences->stringOr(PrefKey::orderhistory)};
    QCOMPARE(storedFlags, flags);
    const QStringList storedUser{fx.preferences->stringOr(PrefKey::userName),
                                 fx.preferences->stringOr(PrefKey::desingnation),
                                 fx.preferences->stringOr(PrefKey::userProfile)};
    QCOMPARE(storedUser, user);
}

// "loaded" means that the page accepted the answer, even if it has no projects to show. Error code
// "1" is such an answer and brings the message; an empty list is a full success, here with status
// 201, and brings no message. Status 500 is a failure although its body is well formed.
void TestShell::unusableReplies_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("noProjectMessage");
    QTest::newRow("error_code 1") << QByteArray(R"({"Response":{"error_code":"1","msg":"none"}})") << 200 << true
                                  << true;
    QTest::newRow("empty list") << reply({}, {}) << 201 << true << false;
    QTest::newRow("status 500") << reply() << 500 << false << false;
    QTest::newRow("error_code 2") << QByteArray(R"({"Response":{"error_code":"2"}})") << 200 << false << false;
    QTest::newRow("not JSON") << QByteArray("Server error") << 200 << false << false;
    QTest::newRow("user without mobile_no")
        << reply({{"user_details", QJsonArray{QJsonObject{{"user_id", "1"}, {"user_name", "A"}}}}}) << 200 << false
        << false;
}

void TestShell::unusableReplies() {
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, loaded);
    QFETCH(bool, noProjectMessage);
    Fixture fx;
    fx.signIn();
    fx.service.setJson(kOp, body, status);
    int callbacks = 0;
    // Made before the page is pushed, because pushing starts the request. The reply itself is
    // awaited, since for the failing rows isLoaded() stays false and would give nothing to wait
    // for.
    ReplyLog finished(fx);
    auto* view = pushList(fx, &callbacks);
    QTRY_COMPARE(finished.to(kOp), 1);
    QCOMPARE(view->isLoaded(), loaded);
    auto* empty = findNamed<QLabel>(view, QStringLiteral("emptyText"));
    // A label that does not exist and one that is hidden both read as empty, so the page is free
    // to do either when it has no message.
    QCOMPARE(empty && empty->isVisible() ? empty->text() : QString(), noProjectMessage ? "No Project Found" : "");
    // The animation ends on every outcome; what could not be read offers to try again.
    QVERIFY(!findNamed<QWidget>(view, QStringLiteral("loadingAnimation"))->isVisible());
    QCOMPARE(shownNamed(view, QStringLiteral("tryAgainButton")), !loaded);
    QCOMPARE(view->cards()->count(), 0);
    // Only a successful reply stores anything for the shell.
    QCOMPARE(callbacks, loaded && !noProjectMessage ? 1 : 0);
    QCOMPARE(fx.preferences->contains(PrefKey::mycontract), loaded && !noProjectMessage);
}

void TestShell::opensProjectAndReloads_data() {
    QTest::addColumn<QString>("tower");
    QTest::addColumn<QString>("title");
    // The place is added to the title only when there is no tower to tell projects apart: "Alpha"
    // in "Pune" becomes "Alpha, Pune", but with "Tower A" it stays "Alpha" and the tower travels
    // in its own field.
    QTest::newRow("no tower: name and place") << QString() << QStringLiteral("Alpha, Pune");
    QTest::newRow("tower: name alone") << QStringLiteral("Tower A") << QStringLiteral("Alpha");
}

void TestShell::opensProjectAndReloads() {
    QFETCH(QString, tower);
    QFETCH(QString, title);
    Fixture fx;
    fx.signIn();
    fx.service.setJson(kOp, reply({}, {project("7", "Alpha", "Pune", tower)}));
    auto* view = pushList(fx);
    QTRY_VERIFY(view->cards()->card(0));
    QWidget* card = view->cards()->card(0);
    QCOMPARE(card->findChild<AppText*>(QStringLiteral("towerName")) != nullptr, !tower.isEmpty());
    QVERIFY(fx.tap(card));

    // The cast gives null if the tap opened some other page or none, and the check stops the test
    // before the scope is read.
    auto* home = qobject_cast<WorkProgressList*>(fx.navigator->topPage());
    QVERIFY(home);
    QCOMPARE(home->scope().projectId, QStringLiteral("7"));
    // A null tower in the reply reaches the opened page as an empty id. With a tower the id is the
    // "7-t" that project() derived.
    QCOMPARE(home->scope().towarId, tower.isEmpty() ? QString() : QStringLiteral("7-t"));
    QCOMPARE(home->scope().projectName, title);
    QCOMPARE(home->scope().towerName, tower);

    // Coming back starts a fresh load at once: the old projects are gone before the new reply
    // arrives, and these two checks do not wait. The request count then goes from 1 to 2.
    fx.navigator->pop();
    QVERIFY(!view->isLoaded());
    QVERIFY(view->projects().isEmpty());
    QTRY_COMPARE(fx.service.count(kOp), 2);
    QTRY_VERIFY(view->isLoaded());
    QCOMPARE(view->projects().size(), 1);
}

void TestShell::cardPictures() {
    Fixture fx;
    fx.signIn();
    // Far wider than its box, with a green band along its left edge: stretched to the box, the band shows.
    QImage wide(400, 40, QImage::Format_RGB32);
    wide.fill(Qt::red);
    // The band is 30 of 400 pixels, or 7.5 percent of the width. Stretched to the box it keeps
    // that share, while a picture cropped around its middle would lose it and show red at both
    // edges.
    for (int y = 0; y < wide.height(); ++y)
        for (int x = 0; x < 30; ++x)
            wide.setPixel(x, y, qRgb(0, 255, 0));
    QByteArray widePng;
    QBuffer buffer(&widePng);
    buffer.open(QIODevice::WriteOnly);
    wide.save(&buffer, "PNG");
    // The file name contains a space, which has to be encoded in a URL, so this picture loads only
    // if the page handles such names.
    fx.service.setReply(QStringLiteral("/kelmaren-new/media/backend/images/project-img/site 1.png"),
                        {200, "image/png", widePng, 0});
    fx.service.setJson(
        kOp, reply({}, {project("1", "Alpha", "Pune", {}, "site 1.png"),
                        project("2", "Beta", "Nashik", {}, "missing.png"), project("3", "Gamma", "Thane", {}, "")}));
    auto* view = pushList(fx);
    QTRY_VERIFY(view->cards()->card(2));
    // Looks the picture up through the view on each call. The cards are built anew after a return
    // to the list, so a pointer kept from before would no longer be valid.
    auto picture = [view](int i) { return view->cards()->card(i)->findChild<NetworkImage*>(); };
    QTRY_COMPARE(picture(0)->state(), NetworkImage::State::Loaded);
    // A file the service does not have and an empty file name both end in Failed, so a card never
    // stays in a loading state because of its picture.
    QTRY_COMPARE(picture(1)->state(), NetworkImage::State::Failed);
    QCOMPARE(picture(2)->state(), NetworkImage::State::Failed);
    QTRY_VERIFY(!picture(0)->pixmap().isNull());
    const QImage drawn = picture(0)->pixmap().toImage();
    // The pixmap is compared in device pixels: it must already have the size of the box times the
    // pixel ratio, so that it is drawn without further scaling.
    QCOMPARE(drawn.size(), picture(0)->size() * picture(0)->devicePixelRatioF());
    // Four pixels from the left lies inside the green band once the drawn width is above about 60,
    // since 7.5 percent of 60 is 4.5. Four pixels from the right must be red. Together they show
    // that the whole width of the picture was kept.
    QCOMPARE(QColor(drawn.pixel(4, drawn.height() / 2)), QColor(0, 255, 0));
    QCOMPARE(QColor(drawn.pixel(drawn.width() - 4, drawn.height() / 2)), QColor(Qt::red));
    QVERIFY_ACCESSIBLE(view);
    QVERIFY_RENDERED(view);

    // Built again after a return, the card shows its picture from the cache.
    QVERIFY(fx.tap(view->cards()->card(0)));
    fx.navigator->pop();
    QTRY_VERIFY(view->cards()->card(0));
    // Checked without waiting, because a picture from the cache is there as soon as the card is
    // built. The request count of 1 below confirms that the second card did not ask the service
    // again.
    QCOMPARE(picture(0)->state(), NetworkImage::State::Loaded);
    QCOMPARE(fx.service.count(QStringLiteral("/kelmaren-new/media/backend/images/project-img/site 1.png")), 1);
}

namespace {
// 600 plain cards, 700 by 600, shown; `built` counts the cards made.
bool showCountedFlow(FlowView& flow, int& built) {
    flow.resize(700, 600);
    // The counter goes up with each card made, including one that is made again after it was
    // dropped, so it measures work done and not cards alive. It is captured by reference and must
    // outlive the calls of the factory.
    flow.setFactory([&built](int i, QWidget* parent) {
        ++built;
        auto* w = new QWidget(parent);
        w->setObjectName(QString::number(i));
        return w;
    });
    flow.setCount(600);
    flow.show();
    // Returns false if the window is not exposed in time. Callers check this first, because the
    // flow's behaviour depends on being shown and painted.
    return QTest::qWaitForWindowExposed(&flow, kStateWaitMs);
}
} // namespace

void TestShell::flowBuildsOnlyNearCards() {
    FlowView flow;
    int built = 0;
    QVERIFY(showCountedFlow(flow, built));
    const QList<int> first = flow.builtIndexes();
    QVERIFY(!first.isEmpty());
    // A loose upper limit: it leaves room for the rows kept ready outside the visible area, yet
    // would be broken at once if all 600 cards were built.
    QVERIFY(first.size() < 60);
    QCOMPARE(first.first(), 0);
    QVERIFY(flow.card(0)->geometry().intersects(flow.viewport()->rect()));

    // Jumps from the top to the end in one step. The new cards must be built within this call,
    // since nothing below waits.
    flow.verticalScrollBar()->setValue(flow.verticalScrollBar()->maximum());
    const QList<int> last = flow.builtIndexes();
    QCOMPARE(last.last(), 599);
    // Cards left far behind are dropped, so card(0) is null again. The number of cards alive
    // therefore stays small however far the user scrolls.
    QVERIFY(!flow.card(0));
    QVERIFY(flow.card(599)->geometry().intersects(flow.viewport()->rect()));
    QVERIFY(last.size() < 60);
    // Fewer than 60 cards at each end come to less than 120, so a total below 150 means the jump
    // did not build the hundreds of cards it passed over.
    QVERIFY(built < 150);
}

void TestShell::flowBuildsAheadWhileIdle() {
    FlowView flow;
    int built = 0;
    QVERIFY(showCountedFlow(flow, built));
    const int band = flow.viewport()->height();
    // Works out where a card lies without needing it built. It uses a default FlowGeometry, so it
    // agrees with the flow only while the flow keeps the default cell sizes and spacing.
    const auto topOf = [&flow](int i) { return FlowGeometry{}.cellRect(i, flow.viewport()->width()).top(); };
    // Painted and idle, it builds the cards of a band beyond the two it keeps ready.
    QTRY_VERIFY(topOf(flow.builtIndexes().last()) > 2 * band);
    // So a scroll of a screenful finds them built, and it builds ahead again after it.
    const int before = built;
    flow.verticalScrollBar()->setValue(band);
    // Scrolling down by one viewport makes no new card, because the visible part and what is kept
    // ready below it were already covered. Once idle, the limit moves down by the same distance,
    // from 2 to 3 viewport heights.
    QCOMPARE(built, before);
    QTRY_VERIFY(topOf(flow.builtIndexes().last()) > 3 * band);
}

void TestShell::storeVersionDialog() {
    Fixture fx;
    fx.signIn();
    FakeStoreVersion& store = fx.storeVersion;
    // Set before the page is pushed, because the page asks for the store version while it opens:
    // the question is already recorded on the next check, without any waiting.
    store.newer = QStringLiteral("2.3.0");
    fx.service.setJson(kOp, reply());
    pushList(fx);
    QCOMPARE(store.asked, (QStringList{"com.orvandelworks.kelmaren", "2.2.2", "in"}));
    QVERIFY(fx.alertText().startsWith(QStringLiteral("New Update Available")));
    QVERIFY(fx.alertText().contains(QStringLiteral("Do you really want to update to 2.3.0?")));
    QVERIFY(fx.alertText().contains(QStringLiteral("(current version 2.2.2)")));
    // UPDATE opens the store page for the same id that was asked about and closes the dialog, so
    // the alert text is empty afterwards.
    QVERIFY(fx.pressAlertButton(QStringLiteral("UPDATE")));
    QCOMPARE(store.opened, QStringList{"com.orvandelworks.kelmaren"});
    QCOMPARE(fx.alertText(), QString());
}

// ---- the shell

void TestShell::menuItemsAndPages_data() {
    QTest::addColumn<QStringList>("flags"); // mycontract, accountmanagment, statusofsupply, orderhistory; "-" absent
    QTest::addColumn<QStringList>("items");
    const QString base = QStringLiteral("menu:");
    QTest::newRow("none stored") << QStringList{"-", "-", "-", "-"}
                                 << QStringList{"My Projects", "Notifications", "About Us", "Logout"};
    QTest::newRow("all off") << QStringList{"0", "0", "0", "0"}
                             << QStringList{"My Projects", "Notifications", "About Us", "Logout"};
    // An empty text, "yes", "true" and "1" with a space before it all count as off. The menu
    // compares with "1" exactly and does not trim or interpret the value.
    QTest::newRow("not exactly 1") << QStringList{"", "yes", "true", " 1"}
                                   << QStringList{"My Projects", "Notifications", "About Us", "Logout"};
    // The full order of the menu. Three of the optional items stand between My Projects and
    // Notifications, while Order History comes after Notifications.
    QTest::newRow("all on") << QStringList{"1", "1", "1", "1"}
                            << QStringList{"My Projects",   "My Contracts",  "Account Management", "Status of Supplies",
                                           "Notifications", "Order History", "About Us",           "Logout"};
    QTest::newRow("order history only") << QStringList{"0", "0", "0", "1"}
                                        << QStringList{"My Projects", "Notifications", "Order History", "About Us",
                                                       "Logout"};
    QTest::newRow("account management only")
        << QStringList{"0", "1", "-", "0"}
        << QStringList{"My Projects", "Account Management", "Notifications", "About Us", "Logout"};
}

void TestShell::menuItemsAndPages() {
    QFETCH(QStringList, flags);
    QFETCH(QStringList, items);
    Fixture fx;
    fx.signIn();
    fx.service.setJson(kOp, QByteArray("{}"), 500); // the project list stores nothing
    const char* keys[] = {PrefKey::mycontract, PrefKey::accountmanagment, PrefKey::statusofsupply,
                          PrefKey::orderhistory};
    // The keys are in the order of the table's flags. A "-" leaves its key unset, which must give
    // the same menu as "0".
    for (int i = 0; i < 4; ++i)
        if (flags[i] != u"-")
            fx.preferences->setString(keys[i], flags[i]);
    auto* shell = fx.push(new SideMenuScreen);
    // The shell is ready as soon as it is pushed, since the menu is built from stored values and
    // does not wait for the project list's reply.
    QVERIFY(shell->isLoaded());
    QVERIFY_ACCESSIBLE(shell);
    QVERIFY_RENDERED(shell);
    QStringList ids;
    for (const QString& t : items)
        ids << u"menu:" + t;
    QCOMPARE(shell->menu()->itemIds(), ids);
    QCOMPARE(pageClass(shell), QStringLiteral("ProjectListScreen"));

    const QHash<QString, QString> pageOf{{"My Projects", "ProjectListScreen"},
                                         {"My Contracts", "MyContractsView"},
                                         {"Account Management", "AccountManagementView"},
                                         {"Status of Supplies", "StatusOfSupplyView"},
                                         {"Notifications", "NotificationsScreen"},
                                         {"Order History", "OrderHistoryView"},
                                         {"About Us", "CmsPageHtml"}};
    // Each item shows its own page, built afresh; the last one goes back to the project list.
    QStringList order = items.mid(1, items.size() - 2);
    order << QStringLiteral("My Projects");
    for (const QString& title : order) {
        QWidget* before = shell->currentPage();
        QVERIFY(fx.tap(shell->menu()->item(u"menu:" + title)));
        QCOMPARE(pageClass(shell), pageOf.value(title));
        QVERIFY(shell->currentPage() != before);
        QVERIFY(shell->menu()->item(u"menu:" + title)->property("selected").toBool());
    }
    // The all-project pages get empty ids, "ALL PROJECT" and "SideMenu".
    if (items.contains(QStringLiteral("Order History"))) {
        // The loop ended on My Projects, so the order history is opened again to read the scope it
        // was given.
        QVERIFY(fx.tap(shell->menu()->item(QStringLiteral("menu:Order History"))));
        const ProjectScope scope = qobject_cast<OrderHistoryView*>(shell->currentPage())->scope();
        QCOMPARE(scope.projectId, QString());
        QCOMPARE(scope.towarId, QString());
        QCOMPARE(scope.projectName, QStringLiteral("ALL PROJECT"));
        QCOMPARE(scope.origin, QStringLiteral("SideMenu"));
    }
    // The header opens the profile whatever the flags.
    QVERIFY(fx.tap(findNamed<QWidget>(shell, QStringLiteral("menuHeader"))));
    QCOMPARE(pageClass(shell), QStringLiteral("MyProfileView"));
    QCOMPARE(shell->pages().size(), items.size()); // the items less Logout, and the profile
}

void TestShell::flagsFromProjectListRebuildMenu() {
    Fixture fx;
    fx.signIn();
    fx.service.setJson(kOp, reply({{"contractor_active", "1"}, {"order_history_tab_active", "1"}}));
    auto* shell = fx.push(new SideMenuScreen);
    // Nothing is stored yet, so the menu starts with its four fixed items. The reply then stores
    // two flags, the list's callback reaches the shell, and the menu grows to six.
    QCOMPARE(shell->menu()->itemIds().size(), 4);
    QWidget* list = shell->currentPage();
    QTRY_COMPARE(shell->menu()->itemIds(), (QStringList{"menu:My Projects", "menu:My Contracts", "menu:Notifications",
                                                        "menu:Order History", "menu:About Us", "menu:Logout"}));
    QCOMPARE(shell->currentPage(), list); // the project list keeps its state
    // The same rebuild refreshes the header, so the designation from the reply shows without
    // reopening the shell.
    QCOMPARE(findNamed<AppText>(shell, QStringLiteral("headerDesignation"))->fullText(), QStringLiteral("Director"));

    // Rebuilt afresh on every call, never added to.
    shell->callback();
    shell->callback();
    QCOMPARE(shell->menu()->itemIds().size(), 6);
    QCOMPARE(shell->pages().size(), 6);

    // A page whose flag goes off while it is shown gives way to the project list.
    QVERIFY(fx.tap(shell->menu()->item(QStringLiteral("menu:My Contracts"))));
    // Changed while My Contracts is the current page. callback() reads the flags again, removes
    // the item and has to replace the page that went with it, or the shell would show a page that
    // no menu item leads to.
    fx.preferences->setString(PrefKey::mycontract, QStringLiteral("0"));
    shell->callback();
    QCOMPARE(pageClass(shell), QStringLiteral("ProjectListScreen"));
    QVERIFY(!shell->menu()->item(QStringLiteral("menu:My Contracts")));
}

void TestShell::header_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("designation"); // "-" absent
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("all lines") << "Asha"
                               << "Director"
                               << "Owner"
                               << "" << QStringList{"Asha", "Director", "Owner"};
    QTest::newRow("empty lines left out") << ""
                                          << ""
                                          << "Owner"
                                          << "me.png" << QStringList{"Owner"};
    // An absent designation and an empty profile both leave no line, so the name stands alone.
    QTest::newRow("designation absent") << "Asha"
                                        << "-"
                                        << ""
                                        << "" << QStringList{"Asha"};
}

void TestShell::header() {
    QFETCH(QString, name);
    QFETCH(QString, designation);
    QFETCH(QString, profile);
    QFETCH(QString, picture);
    QFETCH(QStringList, lines);
    Fixture fx;
    fx.signIn();
    // The project list fails on purpose. A successful reply would write its own user name,
    // designation and profile over the values of the row.
    fx.service.setJson(kOp, QByteArray("{}"), 500);
    fx.preferences->setString(PrefKey::userName, name);
    if (designation != u"-")
        fx.preferences->setString(PrefKey::desingnation, designation);
    fx.preferences->setString(PrefKey::userProfile, profile);
    fx.preferences->setString(PrefKey::profileImg, picture);
    auto* shell = fx.push(new SideMenuScreen);
    // Collects the header texts in their order from top to bottom. A label that is not found adds
    // nothing, so the result can be compared directly with the lines the row expects.
    auto shown = [shell] {
        QStringList out;
        for (const char* n : {"headerName", "headerDesignation", "headerProfile"})
            if (auto* t = findNamed<AppText>(shell->menu()->header(), QString::fromLatin1(n)))
                out << t->fullText();
        return out;
    };
    QCOMPARE(shown(), lines);
    QWidget* pic = findNamed<QWidget>(shell->menu()->header(), QStringLiteral("profilePicture"));
    // Without a stored picture name the built-in image is used, which the "asset" property
    // reports. With a name, the picture's address is made by appending that name to the folder of
    // user files.
    QCOMPARE(pic->property("asset").toBool(), picture.isEmpty());
    if (!picture.isEmpty()) {
        auto* image = pic->findChild<NetworkImage*>();
        QCOMPARE(image->url().path(), u"/kelmaren-new/media/backend/userfiles/" + picture);
        QTRY_VERIFY(!image->isVisibleTo(pic)); // not served: the circle stays empty
    }
    // Once the key is gone, the designation keeps what it showed.
    fx.preferences->remove(PrefKey::desingnation);
    // For "all lines" the header must still read "Director" although the key is gone: a missing
    // designation does not clear the line. In the row with an empty designation it stays left out.
    shell->callback();
    QCOMPARE(shown(), lines);
}

// The two widths sit on either side of the limit, and 600 itself still belongs to the compact
// form.
void TestShell::compactMenu_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("compact");
    QTest::newRow("600 icons alone") << 600 << true;
    QTest::newRow("601 icons and titles") << 601 << false;
}

void TestShell::compactMenu() {
    QFETCH(int, width);
    QFETCH(bool, compact);
    Fixture fx;
    fx.signIn();
    fx.service.setJson(kOp, QByteArray("{}"), 500);
    auto* shell = fx.push(new SideMenuScreen);
    // The navigator is resized rather than the shell, which takes its width from it. The change is
    // awaited before the menu is measured.
    fx.navigator->resize(width, 700);
    QTRY_COMPARE(shell->width(), width);
    QCOMPARE(shell->menu()->isCompact(), compact);
    // The menu takes the window width divided by 4.5, cut to whole pixels: 600 gives 133.3 and 601
    // gives 133.6, so both rows expect 133. What changes at the limit is the content and not the
    // width.
    QCOMPARE(shell->menu()->width(), int(width / 4.5));
    QToolButton* home = shell->menu()->item(QStringLiteral("menu:My Projects"));
    QCOMPARE(home->text(), compact ? QString() : QStringLiteral("My Projects"));
    // In the compact form the title moves to the tooltip, so an icon can still be identified. With
    // titles shown, the tooltip is empty.
    QCOMPARE(home->toolTip(), compact ? QStringLiteral("My Projects") : QString());
    QCOMPARE(home->height(), 50);
}

void TestShell::logoutFromMenu() {
    Fixture fx;
    fx.signIn();
    fx.service.setJson(kOp, QByteArray("{}"), 500);
    // Logging out goes to this route, so a page must be registered for it before YES is pressed. A
    // placeholder is enough, because the test only checks where it arrives.
    fx.navigator->registerRoute(QStringLiteral("/tutorial"),
                                [] { return new PlaceholderPage(QStringLiteral("signin")); });
    auto* shell = fx.push(new SideMenuScreen);
    QToolButton* logout = shell->menu()->item(QStringLiteral("menu:Logout"));
    QVERIFY(fx.tap(logout));
    QCOMPARE(fx.alertText(), QStringLiteral("Are you sure you want to logout?"));
    QVERIFY(fx.pressAlertButton(QStringLiteral("NO")));
    QCOMPARE(fx.alertText(), QString());
    // NO closes the question and leaves the user signed in, so the same menu item can be tapped
    // again below.
    QVERIFY(fx.preferences->contains(PrefKey::userId));

    QVERIFY(fx.tap(logout));
    QVERIFY(fx.pressAlertButton(QStringLiteral("YES")));
    QTRY_VERIFY(qobject_cast<PlaceholderPage*>(fx.navigator->topPage()));
    // A depth of 1 means the signed-in pages were removed and not just covered, so going back
    // cannot reach them.
    QCOMPARE(fx.navigator->depth(), 1);
    QVERIFY(!fx.preferences->contains(PrefKey::userId));
}

// The window by keys alone: Tab to a project and Enter, back by Alt+Left, the logout question answered by Escape.
void TestShell::keyboardThroughProjectsAndLogout() {
    Fixture fx;
    fx.signIn();
    fx.service.setJson(kOp, reply({}, {project("7", "Sahyadri Heights", "Pune"), project("8", "Beta", "Nashik")}));
    fx.navigator->registerRoute(QStringLiteral("/tutorial"),
                                [] { return new PlaceholderPage(QStringLiteral("signin")); });
    auto* shell = fx.push(new SideMenuScreen);
    // The shell is there at once, but the cards come with the reply. Tabbing earlier would find no
    // project to stop at.
    QTRY_VERIFY(fx.find(QStringLiteral("Sahyadri Heights")));
    QVERIFY_ACCESSIBLE(fx.navigator->top());
    QVERIFY(fx.tabTo(QStringLiteral("Sahyadri Heights")));
    fx.press(Qt::Key_Return);
    auto* home = qobject_cast<WorkProgressList*>(fx.navigator->topPage());
    QVERIFY(home);
    QCOMPARE(home->scope().projectId, QStringLiteral("7"));
    fx.press(Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(fx.navigator->top(), shell);

    QVERIFY(fx.tabTo(QStringLiteral("menu:Logout")));
    // Remembered in order to check that closing the question gives the focus back to the button
    // that opened it, so a keyboard user does not lose their place.
    QWidget* logout = fx.focused();
    fx.press(Qt::Key_Space);
    QCOMPARE(fx.alertText(), QStringLiteral("Are you sure you want to logout?"));
    QVERIFY_ACCESSIBLE(fx.navigator->top());
    QVERIFY_RENDERED(fx.navigator->top());
    fx.press(Qt::Key_Escape);
    QTRY_COMPARE(fx.alertText(), QString());
    QVERIFY(fx.preferences->contains(PrefKey::userId)); // Escape is "NO"
    QCOMPARE(fx.focused(), logout);
}

// ---- the profile page

void TestShell::profileShowsStoredDetails() {
    // The name and the mobile number come from signing in; the company, the designation and the
    // picture are added here. The user profile is left unset, to show that an absent value gives
    // an empty text.
    Fixture fx;
    fx.signIn();
    fx.preferences->setString(PrefKey::companyName, QStringLiteral("Demo Builders"));
    fx.preferences->setString(PrefKey::desingnation, QStringLiteral("Director"));
    fx.preferences->setString(PrefKey::profileImg, QStringLiteral("profile 1.png"));
    fx.service.setReply(QStringLiteral("/kelmaren-new/media/backend/userfiles/profile 1.png"),
                        {200, "image/png", png(Qt::blue), 0});
    auto* page = fx.push(new MyProfileView);
    auto value = [page](const char* name) { return findNamed<AppText>(page, QString::fromLatin1(name))->fullText(); };
    QCOMPARE(value("nameValue"), QStringLiteral("Asha Verma"));
    QCOMPARE(value("designationValue"), QStringLiteral("Director"));
    QCOMPARE(value("profileValue"), QString()); // absent: empty
    QCOMPARE(value("companyNameValue"), QStringLiteral("Demo Builders"));
    QCOMPARE(value("mobileNumberValue"), QStringLiteral("9876543210"));
    auto* image = findNamed<QWidget>(page, QStringLiteral("profilePicture"))->findChild<NetworkImage*>();
    QVERIFY(image);
    QTRY_COMPARE(image->state(), NetworkImage::State::Loaded);
    QVERIFY_ACCESSIBLE(page);
    QVERIFY_RENDERED(page);

    // A later change of the store shows only on a page started afresh.
    fx.preferences->setString(PrefKey::userName, QStringLiteral("New Name"));
    // The page reads the store once, when it is built, so the open page keeps the old name and the
    // page pushed next shows the new one.
    QCOMPARE(value("nameValue"), QStringLiteral("Asha Verma"));
    fx.preferences->setString(PrefKey::profileImg, QString());
    auto* again = fx.push(new MyProfileView);
    QCOMPARE(findNamed<AppText>(again, QStringLiteral("nameValue"))->fullText(), QStringLiteral("New Name"));
    // An empty picture name is treated as no picture, and the built-in image takes its place.
    QVERIFY(findNamed<QWidget>(again, QStringLiteral("profilePicture"))->property("asset").toBool());
}

void TestShell::profileLogoutAndDelete() {
    Fixture fx;
    fx.signIn();
    fx.navigator->registerRoute(QStringLiteral("/tutorial"),
                                [] { return new PlaceholderPage(QStringLiteral("signin")); });
    // The service refuses the deletion with error code "1". The page must then stay as it is.
    fx.service.setJson(QStringLiteral("mobile-no-detactive-otp"), R"({"Response":{"error_code":"1","msg":"no"}})");
    auto* page = fx.push(new MyProfileView);
    // Made before the tap, so the refusal cannot finish unnoticed.
    ReplyLog finished(fx);
    auto* del = findNamed<QPushButton>(page, QStringLiteral("deleteAccountButton"));
    QVERIFY(fx.tap(del));
    QCOMPARE(fx.alertText(), QStringLiteral("Are you sure, you want to delete the account?\n(Recommend to delete only "
                                            "after the management's approval.)"));
    QVERIFY(fx.pressAlertButton(QStringLiteral("YES")));
    QCOMPARE(fx.alertText(), QString());
    QTRY_COMPARE(fx.service.count(QStringLiteral("mobile-no-detactive-otp")), 1);
    QCOMPARE(fx.service.lastRequest(QStringLiteral("mobile-no-detactive-otp")).field("mobile_no"),
             QStringLiteral("9876543210"));
    // The request count rises when the service receives the request, which is before the page has
    // seen the answer. Only after the reply has finished does it mean anything that the page is
    // still there and no message is shown.
    QTRY_COMPARE(finished.to(QStringLiteral("mobile-no-detactive-otp")), 1);
    QCOMPARE(fx.navigator->topPage(), page); // refused: nothing happens, no message
    QCOMPARE(fx.alertText(), QString());

    // The refusal has left the page usable: logging out from it still works, leads to the sign-in
    // route and clears the stored mobile number.
    QVERIFY(fx.tap(findNamed<QPushButton>(page, QStringLiteral("logoutButton"))));
    QCOMPARE(fx.alertText(), QStringLiteral("Are you sure, you want to logout?."));
    QVERIFY(fx.pressAlertButton(QStringLiteral("YES")));
    QTRY_VERIFY(qobject_cast<PlaceholderPage*>(fx.navigator->topPage()));
    QVERIFY(!fx.preferences->contains(PrefKey::mobileNo));
}

// Makes the application object and runs the tests. The Q_OBJECT class is declared in this source
// and not in a header, so its moc output has to be included here for the program to link.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
