/*
 * Drives MyApp's start-up against a test service and checks which page becomes the navigator's
 * root: loading, maintenance, forced update, failure, no connection, or the tutorial or dashboard
 * once the check passes. These tests build a Fixture, set the service's reply, the connectivity or
 * the preferences, construct MyApp on the fixture's navigator and call initState(). The event loop
 * then runs until the expected page is there. The starting conditions have to be in place before
 * initState(), because a check can go out from then on. Version arithmetic, window placement and
 * the gate pages' layout are tested without starting the app.
 */
#include <QtTest>

#include "accessibility_check.h"
#include "core/timing.h"
#include "fixture.h"
#include "render_check.h"
#include "shell/gates/api_fail_wid.h"
#include "shell/gates/forcefully_update.h"
#include "shell/gates/no_internet_connection_page.h"
#include "shell/gates/under_maintenance.h"
#include "shell/my_app.h"
#include "ui/look/app_text.h"
#include "ui/navigation/api.h"

namespace {

// Builds the check's reply with every value as a JSON string, even the flags and the error code.
// The values go in unescaped, so they must not hold quotes or backslashes. The four-argument arg()
// replaces all places in one pass, so a percent sign in a value is not taken for another place.
QByteArray popup(const QString& maintains, const QString& force, const QString& version, const QString& code = "0") {
    return QStringLiteral(R"({"Response":{"enabled_popup":"1","windows_maintains":"%1","web_force_update":"%2",)"
                          R"("windows_version":"%3","error_code":"%4"}})")
        .arg(maintains, force, version, code)
        .toUtf8();
}

// Names a page by its meta-object's class name, with the two screens behind named routes given as
// their routes. A null page gives "none", so a test can poll with this before any root exists.
QString kindOf(const QWidget* page) {
    if (!page)
        return QStringLiteral("none");
    const QString cls = QString::fromLatin1(page->metaObject()->className());
    if (cls == u"TutorialScreen")
        return QStringLiteral("/tutorial");
    if (cls == u"SideMenuScreen")
        return QStringLiteral("/dashboard");
    return cls;
}

} // namespace

// Qt Test finds the private slots through the meta-object. A slot ending in _data fills the table
// for the test of the same name, which then runs once for each row.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests. The start-up rows compare the service's version with this one,
    // which counts as 202002.
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("2.2.2")); }
    void startUpCheck_data();
    void startUpCheck();
    void checkSendsOneEmptyField();
    void connectionFailuresShowAPlainSentence_data();
    void connectionFailuresShowAPlainSentence();
    void signInCheck_data();
    void signInCheck();
    void disconnectAndReconnect();
    void refreshNowStartsNewWatches();
    void failurePageTriesAgain();
    void sameKindOfRootStays();
    void checkFailingInASessionKeepsTheWindow();
    void namedRouteEndsTheGates();
    void versionNumbers_data();
    void versionNumbers();
    void windowFrame_data();
    void windowFrame();
    void gatePagesShowEverythingInTheFirstWindow_data();
    void gatePagesShowEverythingInTheFirstWindow();
};

// Versions are compared as numbers, not as text: 2.2.10 is 202010 and so newer than 202002, though
// as text it would sort before 2.2.2. 2.1.99 is 201099 and passes.
void TestApp::startUpCheck_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("root");
    QTest::newRow("maintenance beats force update") << 200 << popup("1", "1", "9.9.9") << "UnderMaintainence";
    QTest::newRow("2.2.10 is newer") << 200 << popup("0", "1", "2.2.10") << "ForcefullyUpdate";
    QTest::newRow("2.10.0 is newer") << 200 << popup("0", "1", "2.10.0") << "ForcefullyUpdate";
    QTest::newRow("equal versions pass") << 201 << popup("0", "1", "2.2.2") << "/tutorial";
    QTest::newRow("older required passes") << 200 << popup("0", "1", "2.1.99") << "/tutorial";
    // The version is far newer, but it counts only when web_force_update is "1".
    QTest::newRow("no force update, no compare") << 200 << popup("0", "0", "99.0.0") << "/tutorial";
    // A version that gives no number cannot hold the user back, even with the force flag set. The
    // row beyond 64 bits passes for the same reason.
    QTest::newRow("unreadable version lets in") << 200 << popup("0", "1", "beta") << "/tutorial";
    QTest::newRow("a part above 21474 is newer") << 200 << popup("0", "1", "21475.0.0") << "ForcefullyUpdate";
    QTest::newRow("beyond 64 bits lets in") << 200 << popup("0", "1", "92233720368548.0.0") << "/tutorial";
    // Both flags are set and the version is newer, yet error_code "1" outranks them all and the
    // root does not change.
    QTest::newRow("error_code 1 keeps loading") << 200 << popup("1", "1", "9.9.9", "1") << "LoadingPage";
    QTest::newRow("status 500") << 500 << popup("1", "0", "") << "ApiFailWid";
    QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "ApiFailWid";
    // The reply is valid JSON, but a number is not accepted in place of the string "0"; it counts
    // as a failed check.
    QTest::newRow("number where text belongs") << 200 << QByteArray(R"({"Response":{"error_code":0}})") << "ApiFailWid";
}

void TestApp::startUpCheck() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, root);
    Fixture fx;
    fx.service.setJson("force-update-popup", body, status);
    MyApp app(*fx.navigator);
    // The spy is connected before initState(), so it cannot miss the signal.
    QSignalSpy checks(&app, &MyApp::checkDone);
    app.initState();
    // Compared before the event loop runs again, so this is the page initState() itself puts up,
    // not the result of a reply.
    QCOMPARE(kindOf(app.rootPage()), QStringLiteral("LoadingPage"));
    QVERIFY(checks.wait());
    QCOMPARE(kindOf(app.rootPage()), root);
    // Other rows reach ApiFailWid too, but the exact text is checked for the status 500 alone.
    if (root == u"ApiFailWid" && status == 500)
        QCOMPARE(qobject_cast<ApiFailWid*>(app.rootPage())->text(), QStringLiteral("Api Fail from Network"));
}

void TestApp::checkSendsOneEmptyField() {
    Fixture fx;
    fx.service.setJson("force-update-popup", popup("0", "0", ""));
    MyApp app(*fx.navigator);
    app.initState();
    QTRY_COMPARE(fx.service.count("force-update-popup"), 1);
    // A form body holding one field whose name and value are both empty is encoded as a lone
    // equals sign.
    QCOMPARE(fx.service.lastRequest("force-update-popup").body, QByteArray("="));
}

void TestApp::connectionFailuresShowAPlainSentence_data() {
    QTest::addColumn<bool>("tls"); // a service with the test certificate, which this process does not trust
    QTest::addColumn<QString>("says");
    QTest::newRow("nothing listens") << false << "The service could not be reached.";
    QTest::newRow("untrusted certificate") << true << "The service's certificate is not trusted";
}

// What Qt or the TLS library says is for the log; the page says what happened in a sentence, with "Try again".
void TestApp::connectionFailuresShowAPlainSentence() {
    QFETCH(bool, tls);
    QFETCH(QString, says);
    Fixture fx;
    // Declared before the app, so it is destroyed after it and keeps listening for as long as the
    // app can ask.
    TestService secure;
    if (tls) {
        QVERIFY(secure.start(0, true));
        qputenv("KELMAREN_SERVICE_URL", secure.baseUrl().toUtf8());
    } else {
        // Port 1 on the loopback address stands for a service that refuses the connection. The
        // address is set after the fixture is built and before the app is, as in the other branch.
        qputenv("KELMAREN_SERVICE_URL", "http://127.0.0.1:1");
    }
    MyApp app(*fx.navigator);
    app.initState();
    QTRY_COMPARE(kindOf(app.rootPage()), QStringLiteral("ApiFailWid"));
    const QString text = qobject_cast<ApiFailWid*>(app.rootPage())->text();
    // Only the beginning is compared, so the page may add to the sentence; the whole text is
    // printed on failure.
    QVERIFY2(text.startsWith(says), qPrintable(text));
    QVERIFY(findNamed<QWidget>(app.rootPage(), "tryAgainButton"));
    QVERIFY_ACCESSIBLE(app.rootPage());
    QVERIFY_RENDERED(app.rootPage());
}

void TestApp::signInCheck_data() {
    QTest::addColumn<bool>("hasKey");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("root");
    QTest::newRow("no userId") << false << ""
                               << "/tutorial";
    // The presence of the key decides, not its content: a stored empty string still leads to the
    // dashboard.
    QTest::newRow("empty userId counts") << true << ""
                                         << "/dashboard";
    QTest::newRow("userId") << true << "41"
                            << "/dashboard";
}

void TestApp::signInCheck() {
    QFETCH(bool, hasKey);
    QFETCH(QString, value);
    QFETCH(QString, root);
    Fixture fx;
    // Rows without the key leave the preference unset, which is a different state from storing an
    // empty value.
    if (hasKey)
        fx.preferences->setString(PrefKey::userId, value);
    fx.service.setJson("force-update-popup", popup("0", "0", ""));
    MyApp app(*fx.navigator);
    app.initState();
    QTRY_COMPARE(kindOf(app.rootPage()), root);
}

void TestApp::disconnectAndReconnect() {
    // The watch is long enough for the disconnect and the reconnect to fall within it. With a very
    // short one a second watch could send its own check and upset the count of 1 below.
    Fixture fx(false, 0.05); // a 1.5 s watch
    fx.service.setJson("force-update-popup", popup("0", "0", ""));
    fx.connectivity.setConnected(false);
    MyApp app(*fx.navigator);
    app.initState();
    QTRY_COMPARE(kindOf(app.rootPage()), QStringLiteral("NoInternetConnectionPage"));
    // While offline the check is held back, not sent and failed; the first request goes out after
    // reconnecting.
    QCOMPARE(fx.service.count("force-update-popup"), 0);
    fx.connectivity.setConnected(true); // within the same watch
    QTRY_COMPARE(kindOf(app.rootPage()), QStringLiteral("/tutorial"));
    QCOMPARE(fx.service.count("force-update-popup"), 1);
    fx.connectivity.setConnected(false);
    // The connection is still followed after the check has passed, so losing it replaces the
    // tutorial too.
    QTRY_COMPARE(kindOf(app.rootPage()), QStringLiteral("NoInternetConnectionPage"));
}

void TestApp::refreshNowStartsNewWatches() {
    Fixture fx(false, 0.002); // 60 ms watches
    fx.service.setJson("force-update-popup", popup("0", "0", ""));
    fx.connectivity.setConnected(false);
    MyApp app(*fx.navigator);
    app.initState();
    QTRY_COMPARE(kindOf(app.rootPage()), QStringLiteral("NoInternetConnectionPage"));
    QTRY_COMPARE(fx.connectivity.probes, 2); // two watches, each hears the status once at its start
    QTRY_VERIFY(!fx.connectivity.watching);
    fx.connectivity.setConnected(true);
    // Lets events already queued be handled, so a page that stays the same shows that nobody
    // reacted, not that the reaction was still waiting.
    QTest::qWait(0);
    QCOMPARE(kindOf(app.rootPage()), QStringLiteral("NoInternetConnectionPage")); // the watches are over
    QVERIFY(fx.tap(QStringLiteral("refreshButton")));
    QTRY_COMPARE(kindOf(app.rootPage()), QStringLiteral("/tutorial"));
}

// Once the watches are over, only "Try again" leaves the start-up failure page.
void TestApp::failurePageTriesAgain() {
    Fixture fx(false, 0.002); // 60 ms watches
    // The body asks for maintenance, but with status 500 it is not acted on and the failure page
    // appears.
    fx.service.setJson("force-update-popup", popup("1", "0", ""), 500);
    MyApp app(*fx.navigator);
    QSignalSpy checks(&app, &MyApp::checkDone);
    app.initState();
    QTRY_COMPARE(kindOf(app.rootPage()), QStringLiteral("ApiFailWid"));
    QTRY_VERIFY(!fx.connectivity.watching);
    // Each of the two watches asks once; on a busy machine the second may still be on its way as its watch ends.
    QTRY_COMPARE(checks.count(), 2);
    QVERIFY_ACCESSIBLE(app.rootPage());
    QVERIFY_RENDERED(app.rootPage());
    // Read after both checks are done, so the difference at the end holds only the requests made
    // by "Try again".
    const int asked = fx.service.count("force-update-popup");
    fx.service.setJson("force-update-popup", popup("0", "0", ""));
    QTest::qWait(0);
    QCOMPARE(kindOf(app.rootPage()), QStringLiteral("ApiFailWid"));
    QVERIFY(fx.tap(QStringLiteral("tryAgainButton")));
    QTRY_COMPARE(kindOf(app.rootPage()), QStringLiteral("/tutorial"));
    // "Try again" starts both watches over: one check each, however slowly the first reply came.
    QTRY_COMPARE(checks.count(), 4);
    QCOMPARE(fx.service.count("force-update-popup"), asked + 2);
}

void TestApp::sameKindOfRootStays() {
    Fixture fx(false, 0.005); // 150 ms watches: the check runs twice
    fx.service.setJson("force-update-popup", popup("0", "0", ""));
    MyApp app(*fx.navigator);
    QSignalSpy checks(&app, &MyApp::checkDone);
    app.initState();
    QTRY_COMPARE(kindOf(app.rootPage()), QStringLiteral("/tutorial"));
    // A QPointer turns null if the page is deleted, so a new page placed at the same address could
    // not pass for the first one.
    QPointer<QWidget> first = app.rootPage();
    QTRY_COMPARE(checks.count(), 2); // the second watch's check too, however soon it came
    QCOMPARE(app.rootPage(), first.data());
}

void TestApp::checkFailingInASessionKeepsTheWindow() {
    Fixture fx(false, 0.005); // 150 ms watches: the check runs twice
    // The first check is answered at once; every later one stalls past its time-out, however late it is asked.
    Timing::setTimeoutScale(0.05);
    // The time-out scale applies to the whole process. The guard puts it back even when a failed
    // comparison returns early, so later tests keep their normal time-outs.
    const auto restore = qScopeGuard([] { Timing::setTimeoutScale(1.0); });
    int asked = 0;
    fx.service.setHandler("force-update-popup", [&asked](const TestService::Request&) {
        TestService::Reply reply;
        reply.body = popup("0", "0", "");
        // The count goes up before it is compared: the first request sees 1 and gets no delay, the
        // second sees 2 and waits 5000 ms.
        reply.delayMs = ++asked > 1 ? 5000 : 0;
        return reply;
    });
    MyApp app(*fx.navigator);
    QSignalSpy checks(&app, &MyApp::checkDone);
    app.initState();
    QTRY_COMPARE(kindOf(app.rootPage()), QStringLiteral("/tutorial"));
    QPointer<QWidget> first = app.rootPage();
    // The second watch's check times out: the pages stay and the alert says so.
    QTRY_VERIFY(checks.count() >= 2);
    QCOMPARE(app.rootPage(), first.data());
    // The expected text comes from the same function that words such problems, so rewording it
    // does not break the test.
    QCOMPARE(fx.alertText(), Api::problemText({Api::Problem::TimedOut}));
}

void TestApp::namedRouteEndsTheGates() {
    // The watch lasts 1.5 s so that it can still be running when the connection drops below. Were
    // it already over, an unchanged page would prove nothing about the route change.
    Fixture fx(false, 0.05);
    fx.service.setJson("force-update-popup", popup("0", "0", ""));
    MyApp app(*fx.navigator);
    app.initState();
    QTRY_COMPARE(kindOf(app.rootPage()), QStringLiteral("/tutorial"));
    fx.navigator->replaceWithNamed(QStringLiteral("/dashboard"));
    QCOMPARE(kindOf(fx.navigator->top()), QStringLiteral("/dashboard"));
    QWidget* shown = fx.navigator->top();
    fx.connectivity.setConnected(false);
    QTest::qWait(0);
    QCOMPARE(fx.navigator->top(), shown);
    // The route took the root's place and nothing was pushed above it.
    QCOMPARE(fx.navigator->depth(), 1);
}

void TestApp::versionNumbers_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<qint64>("number");
    QTest::newRow("2.2.2") << "2.2.2" << qint64(202002);
    QTest::newRow("2.10.0") << "2.10.0" << qint64(210000);
    QTest::newRow("2.2.10") << "2.2.10" << qint64(202010);
    QTest::newRow("extra pieces ignored") << "1.2.3.4" << qint64(102003);
    QTest::newRow("two pieces") << "2.2" << qint64(-1);
    QTest::newRow("letters") << "2.x.1" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    // 21475 times 100000 is 2147500000, just over the 32-bit limit of 2147483647, while 21474
    // would still fit. The sum therefore has to be done in 64 bits.
    QTest::newRow("a part above 21474") << "21475.0.0" << qint64(2147500000);
    QTest::newRow("a part above 32 bits") << "2.4294967296.0" << qint64(4294967496000);
    // 9223372036854700000 + 75000 + 807 is exactly the largest qint64. The next row adds one more
    // and gives no number.
    QTest::newRow("the largest sum") << "92233720368547.75.807" << std::numeric_limits<qint64>::max();
    QTest::newRow("a sum beyond 64 bits") << "92233720368547.75.808" << qint64(-1);
    // Here the first part fits in 64 bits, but its product with 100000 does not, so the
    // multiplication needs its own overflow check besides the one on the sum.
    QTest::newRow("a share beyond 64 bits") << "92233720368548.0.0" << qint64(-1);
    QTest::newRow("a part beyond 64 bits") << "2.2.9223372036854775808" << qint64(-1);
    QTest::newRow("negative parts") << "-92233720368547.-75.-807" << -std::numeric_limits<qint64>::max();
    QTest::newRow("leading zeros") << "02.03.004" << qint64(203004);
    QTest::newRow("spaces around") << " 2.2.2 " << qint64(202002);
    // The last dot makes an empty fourth piece, which is ignored like any other extra piece.
    QTest::newRow("a trailing dot") << "1.2.3." << qint64(102003);
    QTest::newRow("letters after") << "1.2.3abc" << qint64(-1);
    QTest::newRow("a part of 32 bits") << "2147483647.0.0" << qint64(214748364700000);
}

void TestApp::versionNumbers() {
    QFETCH(QString, version);
    QFETCH(qint64, number);
    // An absent result is turned into -1 so that one column can hold both outcomes.
    QCOMPARE(MyApp::getExtendedVersionNumber(version).value_or(-1), number);
}

// The frame is 1000 x 650 where it fits, centred across, with a third of the spare height above
// it: in 1920 x 1040 that is 920 / 2 = 460 and 390 / 3 = 130.
void TestApp::windowFrame_data() {
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QMargins>("frameMargins");
    const QSize part(1100, 650);
    QTest::newRow("1920x1040") << QRect(0, 0, 1920, 1040) << QRect(460, 130, 1000, 650) << part << QMargins();
    QTest::newRow("1366x728") << QRect(0, 0, 1366, 728) << QRect(183, 26, 1000, 650) << part << QMargins();
    // The spare width of 367 halves to 183.5, which becomes 184.
    QTest::newRow("odd width rounds half away")
        << QRect(0, 0, 1367, 650) << QRect(184, 0, 1000, 650) << part << QMargins();
    // The position comes from the area's size alone and is changed only if the window would leave
    // the area. At 460, 130 it already lies inside, so the offset of 100, 40 is not added.
    QTest::newRow("offset work area ignored")
        << QRect(100, 40, 1920, 1040) << QRect(460, 130, 1000, 650) << part << QMargins();
    // The window is drawn 1100 wide, so a frame at 75 would reach past 1150.
    QTest::newRow("1150 wide moves left") << QRect(0, 0, 1150, 800) << QRect(50, 50, 1000, 650) << part << QMargins();
    QTest::newRow("a top panel pushes it down")
        << QRect(0, 30, 1280, 690) << QRect(140, 30, 1000, 650) << part << QMargins();
    // 1366 x 768 at 125 % with a task bar, and 1600 x 1000 at 200 %.
    QTest::newRow("1093x590 shrinks") << QRect(0, 0, 1093, 590) << QRect(0, 0, 1000, 590) << QSize(1093, 590)
                                      << QMargins();
    // Both the frame and the minimum size come down to the work area, since a minimum of 1100 x
    // 650 could never fit in it.
    QTest::newRow("800x500 shrinks") << QRect(0, 0, 800, 500) << QRect(0, 0, 800, 500) << QSize(800, 500) << QMargins();
    QTest::newRow("shrinks inside an offset area")
        << QRect(40, 24, 800, 476) << QRect(40, 24, 800, 476) << QSize(800, 476) << QMargins();
    // With a title bar and borders around the window, all of it lies in the work area: at 150 % on 1920 x 1080
    // the first frame's top of 13 would put the title bar above the screen.
    const QMargins titleBar(8, 31, 8, 8);
    // The top moves from 13 to 31, the height of the title bar. The bottom border then ends at 31
    // + 650 + 8 = 689, still within 690.
    QTest::newRow("title bar kept on the screen")
        << QRect(0, 0, 1280, 690) << QRect(140, 31, 1000, 650) << part << titleBar;
    QTest::newRow("title bar with room") << QRect(0, 0, 1920, 1040) << QRect(460, 130, 1000, 650) << part << titleBar;
}

void TestApp::windowFrame() {
    QFETCH(QRect, workArea);
    QFETCH(QRect, frame);
    QFETCH(QSize, minimum);
    QFETCH(QMargins, frameMargins);
    const MyApp::Placement placement = MyApp::windowPlacementFor(workArea, frameMargins);
    QCOMPARE(placement.frame, frame);
    QCOMPARE(placement.minimum, minimum);
    // Drawn at least as large as its minimum, the window and its frame still lie within the work area.
    QVERIFY(workArea.contains(QRect(frame.topLeft(), frame.size().expandedTo(minimum)).marginsAdded(frameMargins)));
}

// This only defines main(). The tests defined below it run as well, because they are found through
// the class declaration and not by their place here.
QTEST_MAIN(TestApp)
// Each gate page's texts and button lie within the first window, none below its bottom edge.
void TestApp::gatePagesShowEverythingInTheFirstWindow_data() {
    // The rows hold functions that make a page, not pages, because the table is filled before the
    // test body has built its fixture.
    QTest::addColumn<std::function<QWidget*()>>("make");
    QTest::newRow("maintenance") << std::function<QWidget*()>([] { return new UnderMaintainence; });
    QTest::newRow("update") << std::function<QWidget*()>([] { return new ForcefullyUpdate; });
    QTest::newRow("no connection") << std::function<QWidget*()>([] { return new NoInternetConnectionPage([] {}); });
}

void TestApp::gatePagesShowEverythingInTheFirstWindow() {
    QFETCH(std::function<QWidget*()>, make);
    Fixture fx;
    // The same size as the usual minimum in the window placement rows, so the pages are tested in
    // the smallest window a large enough screen allows.
    fx.navigator->resize(1100, 650);
    QWidget* page = make();
    fx.navigator->setRoot(page);
    QTRY_VERIFY(page->isVisible());
    // Carries out layout work still waiting in the queue, so the positions measured below are
    // final.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QList<QWidget*> shown;
    for (AppText* text : page->findChildren<AppText*>())
        shown << text;
    for (QPushButton* button : page->findChildren<QPushButton*>())
        shown << button;
    // Without this, a page on which nothing was found would pass the loop below unchecked.
    QVERIFY(!shown.isEmpty());
    for (QWidget* w : shown)
        QVERIFY2(wholeInSight(w), qPrintable(w->objectName() + u' ' + w->property("text").toString()));
    QVERIFY_RENDERED(page);
}

#include "tst_app.moc"
