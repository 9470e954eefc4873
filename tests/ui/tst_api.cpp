/*
 * Exercises service calls, the paged list model, form and state widgets and the fixture's own tap
 * helper in one Qt Test program. Network tests go through a Fixture: a reply is set on its local
 * service under an operation name, a page is pushed, and a fetch or act is started with that page.
 * The outcome comes back by callback once the event loop runs, so tests start a call, record what
 * arrives and wait for it with the QTRY macros. The list tests need no network: they keep the
 * loader's callbacks and answer them by hand, in whatever order the case calls for. Replies and
 * settings must be in place before the call that depends on them.
 */
#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QPushButton>
#include <QThreadPool>
#include <QtTest>

#include "core/logging.h"
#include "core/service_config.h"
#include "core/timing.h"
#include "fixture.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

using Api::Problem;

namespace {

// The smallest reply worth decoding: one required text. A reply with error_code "0" but no "name"
// therefore counts as unreadable, while a refusal may leave the name out, because the code is
// judged before the payload.
struct Payload {
    QString name;
    template <class Io> void io(Io& f) { f.requiredText("name", name); }
};

// A page with one submit button, the shape every form screen has.
class FormPage final : public Screen {
public:
    // The hidden and the disabled button exist for the tap test, which must be refused on both.
    // Hiding the one explicitly matters: showing the page would otherwise show it along with the
    // other children.
    FormPage() {
        auto* layout = new QVBoxLayout(this);
        submit = new QPushButton(QStringLiteral("SUBMIT"), this);
        submit->setObjectName(QStringLiteral("submitButton"));
        layout->addWidget(submit);
        hidden = new QPushButton(QStringLiteral("Hidden"), this);
        hidden->setObjectName(QStringLiteral("hiddenButton"));
        hidden->hide();
        layout->addWidget(hidden);
        disabled = new QPushButton(QStringLiteral("Disabled"), this);
        disabled->setObjectName(QStringLiteral("disabledButton"));
        disabled->setEnabled(false);
        layout->addWidget(disabled);
        layout->addStretch(1);
    }
    QPushButton* submit;
    QPushButton* hidden;
    QPushButton* disabled;
};

// A form as the window has it: a first stop standing for Back, a field, the submit and a stop after it.
class ActPage final : public Screen {
public:
    // Qt's default tab order follows the order in which the children are made, so the order here
    // is part of what the focus tests rely on: first, field, submit, after.
    ActPage() {
        auto* layout = new QVBoxLayout(this);
        // Walks the addresses of the members so that one body can both create and store each
        // button. The field is made just before the submit is laid out, but after the submit
        // button itself exists.
        for (QPushButton** b : {&first, &submit, &after}) {
            *b = new QPushButton(this);
            if (b == &submit)
                layout->addWidget(field = new QLineEdit(this));
            layout->addWidget(*b);
        }
        first->setText(QStringLiteral("Back"));
        first->setObjectName(QStringLiteral("firstButton"));
        field->setObjectName(QStringLiteral("nameField"));
        field->setAccessibleName(QStringLiteral("Name"));
        submit->setText(QStringLiteral("SUBMIT"));
        submit->setObjectName(QStringLiteral("submitButton"));
        after->setText(QStringLiteral("Cancel"));
        after->setObjectName(QStringLiteral("afterButton"));
        layout->addStretch(1);
    }
    QPushButton* first = nullptr;
    QLineEdit* field = nullptr;
    QPushButton* submit = nullptr;
    QPushButton* after = nullptr;
};

// What a call handed back: "ok:<name>" or "problem:<kind>:<msg>".
struct Seen {
    // Successes and problems share one list, so a test can compare the number of callbacks, their
    // kind and their order in a single check.
    QStringList events;
    void ok(const Payload& p) { events << u"ok:" + p.name; }
    void problem(const Problem& p) { events << QStringLiteral("problem:%1:%2").arg(int(p.kind)).arg(p.msg); }
};

// Spells a problem exactly as Seen::problem does, with the kind as its number. Both must change
// together, or the expected events stop matching.
QString problemEvent(Problem::Kind kind, const QString& msg = {}) {
    return QStringLiteral("problem:%1:%2").arg(int(kind)).arg(msg);
}

// Listening on port 0 lets the system pick a free port. The number is read before the probe's
// destructor closes the listener, so the caller gets a port where nothing answers; it should be
// used at once, as nothing holds it afterwards.
quint16 closedPort() {
    TestService probe;
    probe.start();
    return probe.port(); // free again once probe is gone
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills a
// table for its namesake, which then runs once per row; the column names and types there must
// match the QFETCH lines that read them.
class TestApi : public QObject {
    Q_OBJECT
private slots:
    void outcomes_data();
    void outcomes();
    void connectionRefusedIsAConnectionProblem();
    void stalledReplyTimesOut();
    void redirectIsNotFollowed();
    void cookiesAreNeitherKeptNorSent();
    void overtakenFetchIsDropped();
    void replyAfterTheScreenClosedIsDropped();
    void tracesLeaveIdentityRepliesOut();
    void repliesOverTheirBoundFailAsTooLarge_data();
    void repliesOverTheirBoundFailAsTooLarge();
    void largeReplyIsDecodedOffTheWindowThread();
    void oneWordingPerKind();
    void connectionFailuresAreWordedForAPerson_data();
    void connectionFailuresAreWordedForAPerson();
    void documentsStayOnTheServicesScheme_data();
    void documentsStayOnTheServicesScheme();

    void actShowsLoadingAndTheServicesMessage_data();
    void actShowsLoadingAndTheServicesMessage();
    void actRefusesASecondStartAndDisablesItsButton();
    void actClosesItsDialogWhenTheScreenHasGone();
    void actOpensALateDialogOnlyForASlowReply();
    void actGivesTheFocusBackToItsStarter_data();
    void actGivesTheFocusBackToItsStarter();

    void pagedList_data();
    void pagedList();
    void pagedListWaitsOnlyWhenPulledOrPaging();
    void pagedListShowsEachRowOnce();

    void stateStackRetries();
    void formFrameShowsErrorsUnderFields();
    void tapRefusesHiddenDisabledAndCovered();
    void scopeFieldsSendTheStoredNumber();
    void dialogPushedAsAPageFirstShowsStaysOnTop();
};

// The rows fix the order of judgement: first the HTTP status, then whether the body can be read as
// an envelope, then error_code, and the payload last. That is why a 500 with a perfectly good body
// is still a Status problem, and why a missing code is a refusal, not an unreadable reply.
void TestApi::outcomes_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("event");
    const QByteArray json = "application/json";
    const QByteArray good = R"({"Response":{"error_code":"0","msg":"done","name":"Tower A"}})";
    QTest::newRow("success") << 200 << json << good << QStringLiteral("ok:Tower A");
    QTest::newRow("201 like 200") << 201 << json << good << QStringLiteral("ok:Tower A");
    QTest::newRow("refused with msg") << 200 << json
                                      << QByteArray(R"({"Response":{"error_code":"1","msg":"No Data","name":"x"}})")
                                      << problemEvent(Problem::Refused, "No Data");
    QTest::newRow("refused without msg") << 200 << json << QByteArray(R"({"Response":{"error_code":"1","name":"x"}})")
                                         << problemEvent(Problem::Refused);
    QTest::newRow("another code") << 200 << json << QByteArray(R"({"Response":{"error_code":"7","name":"x"}})")
                                  << problemEvent(Problem::Refused);
    QTest::newRow("no code") << 200 << json << QByteArray(R"({"Response":{"name":"x"}})")
                             << problemEvent(Problem::Refused);
    // A 2xx status is not enough: 201 passes like 200, but 204 brings no body to decode and is
    // reported as a bad status.
    QTest::newRow("204") << 204 << json << QByteArray() << problemEvent(Problem::Status);
    QTest::newRow("500 with a good body") << 500 << json << good << problemEvent(Problem::Status);
    QTest::newRow("500 with bytes bad in its charset") << 500 << QByteArray("application/json; charset=utf-8")
                                                       << QByteArray("\xff\xfe\xfd") << problemEvent(Problem::Status);
    QTest::newRow("not JSON") << 200 << json << QByteArray("<html>busy</html>") << problemEvent(Problem::Unreadable);
    // The code is the number 0 here, not the text "0". It is rejected as unreadable instead of
    // being converted and taken for success.
    QTest::newRow("wrong kind") << 200 << json << QByteArray(R"({"Response":{"error_code":0,"name":"x"}})")
                                << problemEvent(Problem::Unreadable);
    QTest::newRow("payload key missing") << 200 << json << QByteArray(R"({"Response":{"error_code":"0"}})")
                                         << problemEvent(Problem::Unreadable);
    QTest::newRow("JSON but not an object") << 200 << json << QByteArray("[1,2]") << problemEvent(Problem::Unreadable);
    QTest::newRow("no envelope") << 200 << json << QByteArray(R"({"name":"x"})") << problemEvent(Problem::Unreadable);
    // The byte 0xff cannot occur in UTF-8, so the reply must fail as a whole; replacing the byte
    // and delivering a damaged name would be wrong.
    QTest::newRow("invalid UTF-8") << 200 << json
                                   << QByteArray("{\"Response\":{\"error_code\":\"0\",\"name\":\"\xff\"}}")
                                   << problemEvent(Problem::Unreadable);
    // The byte 0xe9 is é in ISO-8859-1 but a broken sequence in UTF-8. The row passes only if the
    // charset named in the content type is used for decoding.
    QTest::newRow("latin-1 named") << 200 << QByteArray("application/json; charset=iso-8859-1")
                                   << QByteArray("{\"Response\":{\"error_code\":\"0\",\"name\":\"Caf\xe9\"}}")
                                   << QStringLiteral("ok:Café");
}

void TestApi::outcomes() {
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, event);
    Fixture f;
    f.service.setReply("op", {.status = status, .contentType = contentType, .body = body});
    auto* page = f.push(new FormPage);
    Seen seen;
    Api::fetch<Payload>(
        "op", {{"a", "1"}}, page, [&](const Payload& p) { seen.ok(p); }, [&](const Problem& p) { seen.problem(p); });
    // Waits for the number of events and compares the text afterwards, so a wrong outcome fails at
    // once with both texts shown instead of using up the whole wait.
    QTRY_COMPARE(seen.events.size(), 1);
    QCOMPARE(seen.events.first(), event);
    QCOMPARE(f.service.lastRequest("op").fields, (Fields{{"a", "1"}}));
}

void TestApi::connectionRefusedIsAConnectionProblem() {
    Fixture f;
    // Points the service address at a port without a listener before the fetch starts, so the
    // request is refused by the system and never reaches the fixture's own service.
    qputenv("KELMAREN_SERVICE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(closedPort()));
    auto* page = f.push(new FormPage);
    Seen seen;
    Api::fetch<Payload>(
        "op", {}, page, [&](const Payload& p) { seen.ok(p); }, [&](const Problem& p) { seen.problem(p); });
    QTRY_COMPARE(seen.events, QStringList{problemEvent(Problem::Connection)});
}

// Tells two failures apart: a connection closed early and a reply that keeps coming too slowly.
// The body has 45 bytes, so at 40 ms a byte the trickle takes about 1.8 s, and the cut sends 10 of
// the 45 bytes announced.
void TestApi::stalledReplyTimesOut() {
    Fixture f;
    const QByteArray good = R"({"Response":{"error_code":"0","name":"slow"}})";
    f.service.setReply("trickle", {.body = good, .trickleMs = 40});
    f.service.setReply("cut", {.body = good, .cutAt = 10});
    auto* page = f.push(new FormPage);
    Seen seen;
    const auto fetch = [&](const char* op) {
        Api::fetch<Payload>(
            QString::fromLatin1(op), {}, page, [&](const Payload& p) { seen.ok(p); },
            [&](const Problem& p) { seen.problem(p); });
    };
    // A reply cut short is a connection problem, however long a busy machine takes to see the cut.
    fetch("cut");
    QTRY_COMPARE(seen.events.size(), 1);
    // Shortened only after the cut reply has been judged, so that one cannot time out instead. In
    // the trickle a byte arrives every 40 ms, well inside 300 ms, so a limit on silence alone
    // would not end it: the limit has to cover the whole reply.
    Timing::setTimeoutScale(0.01); // 300 ms, far less than the trickle takes
    fetch("trickle");
    QTRY_COMPARE(seen.events.size(), 2);
    QCOMPARE(seen.events, (QStringList{problemEvent(Problem::Connection), problemEvent(Problem::TimedOut)}));
}

void TestApi::redirectIsNotFollowed() {
    Fixture f;
    // The 302 carries a success envelope and its target would answer with success too. Reading the
    // body in spite of the status gives "ok:moved", following the redirect gives "ok:elsewhere",
    // and both differ from the expected problem.
    f.service.setReply("op", {.status = 302,
                              .body = R"({"Response":{"error_code":"0","name":"moved"}})",
                              .headers = {{"Location", "/elsewhere"}}});
    f.service.setJson("/elsewhere", R"({"Response":{"error_code":"0","name":"elsewhere"}})");
    auto* page = f.push(new FormPage);
    Seen seen;
    Api::fetch<Payload>(
        "op", {}, page, [&](const Payload& p) { seen.ok(p); }, [&](const Problem& p) { seen.problem(p); });
    QTRY_COMPARE(seen.events, QStringList{problemEvent(Problem::Status)});
    QCOMPARE(f.service.count("/elsewhere"), 0);
}

void TestApi::cookiesAreNeitherKeptNorSent() {
    Fixture f;
    f.service.setReply("op", {.body = R"({"Response":{"error_code":"0","name":"x"}})",
                              .headers = {{"Set-Cookie", "session=abc; Path=/"}}});
    auto* page = f.push(new FormPage);
    Seen seen;
    for (int i = 0; i < 2; ++i)
        Api::fetch<Payload>("op", {}, page, [&](const Payload& p) { seen.ok(p); });
    // No failure callback is passed, so two events mean two successes; a failed fetch would leave
    // the list short and the wait would run out.
    QTRY_COMPARE(seen.events.size(), 2);
    for (const TestService::Request& r : f.service.requestsTo("op"))
        QVERIFY(r.header("Cookie").isEmpty());
}

void TestApi::overtakenFetchIsDropped() {
    Fixture f;
    // The reply's name repeats the word asked for, so an event shows which request it belongs to.
    // The word "old" takes 200 ms and anything else is answered at once, which makes the second
    // reply overtake the first.
    f.service.setHandler("op", [](const TestService::Request& r) {
        const QString q = r.field("q");
        return TestService::Reply{.body =
                                      QStringLiteral(R"({"Response":{"error_code":"0","name":"%1"}})").arg(q).toUtf8(),
                                  .delayMs = q == u"old" ? 200 : 0};
    });
    auto* page = f.push(new FormPage);
    // Shared by all the fetches below: starting a new one with the same Latest makes the one
    // before it obsolete, and the obsolete reply is dropped without a callback.
    Api::Latest latest;
    Seen seen;
    Api::fetch<Payload>("op", {{"q", "old"}}, page, latest, [&](const Payload& p) { seen.ok(p); });
    Api::fetch<Payload>("op", {{"q", "new"}}, page, latest, [&](const Payload& p) { seen.ok(p); });
    QTRY_COMPARE(seen.events, QStringList{"ok:new"});
    // The old reply arrives later and changes nothing; a third call shows when it has come and gone.
    QTRY_COMPARE(f.service.count("op"), 2);
    QTest::qWait(0);
    // Asks for "old" again, so its reply also takes 200 ms and falls due after that of the first
    // fetch. It is the newest use of latest, so this time the answer counts.
    Api::fetch<Payload>("op", {{"q", "old"}}, page, latest, [&](const Payload& p) { seen.ok(p); });
    QTRY_COMPARE(seen.events, (QStringList{"ok:new", "ok:old"}));
}

void TestApi::replyAfterTheScreenClosedIsDropped() {
    Fixture f;
    f.service.setJson("slow", R"({"Response":{"error_code":"0","name":"late"}})", 200, 100);
    auto* page = f.push(new FormPage);
    // Set by both callbacks, because a closed screen must hear of neither a success nor a failure.
    bool delivered = false;
    Api::fetch<Payload>(
        "slow", {}, page, [&](const Payload&) { delivered = true; }, [&](const Problem&) { delivered = true; });
    f.navigator->pop();
    // The page's callbacks are meant to stay silent, so the end of the request has to be seen at
    // the network manager. The spy is in place before the wait runs the event loop.
    QSignalSpy done(f.network.manager(), &QNetworkAccessManager::finished);
    QVERIFY(done.wait(5000));
    // Gives deliveries queued behind the finished signal their chance to run; checking delivered
    // without this could pass too early.
    QCoreApplication::processEvents();
    QVERIFY(!delivered);
}

void TestApi::tracesLeaveIdentityRepliesOut() {
    // Static because the message handler and the category filter are plain function pointers:
    // their lambdas cannot capture anything. Cleared so that nothing from an earlier run is left.
    static QStringList lines;
    lines.clear();
    static QLoggingCategory::CategoryFilter previousFilter = nullptr;
    previousFilter = QLoggingCategory::installFilter([](QLoggingCategory* category) {
        // Still null while installFilter is running, because Qt applies the new filter to the
        // existing categories before it returns the old one. Where there is an old filter, it runs
        // first and the debug setting below is added on top.
        if (previousFilter)
            previousFilter(category);
        // Compares the first 8 characters, the length of "kelmaren", so every category starting
        // with that word gets debug output whatever follows the prefix.
        if (qstrncmp(category->categoryName(), "kelmaren", 8) == 0)
            category->setEnabled(QtDebugMsg, true);
    });
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines << text; });
    {
        // The inner block destroys the fixture while the handler is still installed, so messages
        // logged during teardown are searched as well.
        Fixture f;
        f.service.setJson("who", R"({"Response":{"error_code":"0","name":"SECRET-NAME"}})");
        f.service.setJson("what", R"({"Response":{"error_code":"1","msg":"PUBLIC-LIST"}})");
        auto* page = f.push(new FormPage);
        int done = 0;
        // This call asks for a status-only trace and the next one uses the default. Both are
        // searched for bodies and field values, since neither setting may let them into the log.
        Api::fetch<Payload>(
            "who", {{"mobile_no", "FIELD-VALUE"}}, page, [&](const Payload&) { ++done; }, {},
            Api::Options{.trace = Trace::StatusOnly});
        Api::fetch<Payload>("what", {}, page, {}, [&](const Problem&) { ++done; });
        QTRY_COMPARE(done, 2);
    }
    // Both hooks are restored before the checks below: a failing check returns from the function
    // at once and would leave them installed for the tests that follow.
    qInstallMessageHandler(previous);
    QLoggingCategory::installFilter(previousFilter);
    const QString all = lines.join(u'\n');
    // No body and no field, whatever the trace asked for; the operation, status, size and time instead.
    for (const char* secret : {"SECRET-NAME", "PUBLIC-LIST", "FIELD-VALUE"})
        QVERIFY2(!all.contains(QLatin1String(secret)), qPrintable(all));
    QVERIFY2(all.contains(QRegularExpression(QStringLiteral("POST /kelmaren-new/ws-who 200 \\d+ bytes \\d+ ms"))),
             qPrintable(all));
}

// Pins each bound from both sides: a size equal to the bound is accepted and one byte more is not.
// The third row uses the size that fails as a JSON reply and expects it to pass as media, so the
// two bounds must not be mixed up.
void TestApi::repliesOverTheirBoundFailAsTooLarge_data() {
    QTest::addColumn<bool>("media");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("reply at its bound") << false << qsizetype(maxJsonReplyBytes) << false;
    QTest::newRow("reply over its bound") << false << qsizetype(maxJsonReplyBytes + 1) << true;
    QTest::newRow("media over the reply bound") << true << qsizetype(maxJsonReplyBytes + 1) << false;
    QTest::newRow("media over its bound") << true << qsizetype(maxMediaReplyBytes + 1) << true;
}

void TestApi::repliesOverTheirBoundFailAsTooLarge() {
    QFETCH(bool, media);
    QFETCH(qsizetype, size);
    QFETCH(bool, tooLarge);
    Fixture f;
    // The length is announced and only a few bytes follow: a bound known from the head ends it at once.
    f.service.setReply("big", {.body = QByteArray(size, ' '), .cutAt = 16});
    const QUrl url(f.service.baseUrl() + TestService::pathOf("big"));
    std::optional<HttpResponse> got;
    auto done = [&](const HttpResponse& r) { got = r; };
    // The bound goes with the call: get applies the one for media, post the one for JSON replies.
    if (media)
        f.network.get(url, f.navigator.get(), done);
    else
        f.network.post(url, {}, f.navigator.get(), done);
    QTRY_VERIFY(got);
    // This holds for every row, since the line closes after 16 bytes. A size within its bound ends
    // as a connection cut short, so only the cause tells whether the bound stepped in.
    QVERIFY(got->failed());
    QCOMPARE(got->cause == HttpResponse::Cause::TooLarge, tooLarge);
    if (tooLarge)
        QCOMPARE(Api::detail::transportProblem(*got).kind, Problem::TooLarge);
}

void TestApi::largeReplyIsDecodedOffTheWindowThread() {
    Fixture f;
    const QByteArray big = R"({"Response":{"error_code":"0","name":")" + QByteArray(2 * 1024 * 1024, 'n') + R"("}})";
    f.service.setJson("big", big);
    f.service.setJson("small", R"({"Response":{"error_code":"0","name":"small"}})");
    auto* page = f.push(new FormPage);
    Seen seen;
    Api::Latest latest;
    // Records the length instead of the name itself: 2 * 1024 * 1024 = 2097152 characters, all of
    // which must survive the decoding.
    Api::fetch<Payload>("big", {}, page, [&](const Payload& p) { seen.events << QString::number(p.name.size()); });
    QTRY_COMPARE(seen.events, QStringList{QString::number(2 * 1024 * 1024)});
    // An overtaken large reply is dropped after its decoding too.
    Api::fetch<Payload>("big", {}, page, latest, [&](const Payload&) { seen.events << "stale"; });
    // Uses the same Latest as the large fetch just started, which makes that one obsolete while
    // its reply is still under way.
    Api::fetch<Payload>("small", {}, page, latest, [&](const Payload& p) { seen.events << p.name; });
    QTRY_VERIFY(seen.events.contains(u"small"));
    // The stale one has been read, decoded and handed back.
    QTRY_COMPARE(f.answered("big"), 2);
    // The order matters: the service has answered, the pool finishes its decoding, and then this
    // thread runs what the pool queued for it. Looking for "stale" any earlier could miss a
    // callback still on its way.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QVERIFY(!seen.events.contains(u"stale"));
}

void TestApi::oneWordingPerKind() {
    QSet<QString> texts;
    // Every kind goes into a set, so equal sentences collapse: six kinds in, five texts out.
    for (Problem::Kind kind : {Problem::Refused, Problem::Connection, Problem::TimedOut, Problem::TooLarge,
                               Problem::Status, Problem::Unreadable})
        texts << Api::problemText({kind});
    QCOMPARE(texts.size(), 5); // a refusal without a message and a bad status read alike
    // A message from the service replaces the general sentence for a refusal and is shown
    // unchanged.
    QCOMPARE(Api::problemText({Problem::Refused, "Slab locked"}), QStringLiteral("Slab locked"));
    // A timed-out load and a timed-out submit say the same.
    HttpResponse timedOut;
    timedOut.error = "late";
    timedOut.cause = HttpResponse::Cause::TimedOut;
    QCOMPARE(Api::problemText(Api::detail::transportProblem(timedOut)), Api::problemText({Problem::TimedOut}));
}

// Each row pairs what Qt reports with a fragment of the sentence a person should read. Certificate
// faults are passed as a list because a single handshake can report several.
void TestApi::connectionFailuresAreWordedForAPerson_data() {
    QTest::addColumn<int>("error");              // QNetworkReply::NetworkError
    QTest::addColumn<QList<int>>("certificate"); // QSslError::SslError kinds reported before the failure
    QTest::addColumn<QString>("text");           // Qt's or the TLS library's own
    QTest::addColumn<QString>("says");
    const int handshake = QNetworkReply::SslHandshakeFailedError;
    QTest::newRow("self-signed") << handshake << QList<int>{QSslError::SelfSignedCertificate}
                                 << "The certificate is self-signed, and untrusted"
                                 << "is not trusted";
    // The library's text says nothing useful here, so the wording has to come from the reported
    // fault.
    QTest::newRow("unknown issuer") << handshake << QList<int>{QSslError::UnableToGetLocalIssuerCertificate}
                                    << "Unknown error"
                                    << "is not trusted";
    // Two faults at once, with the self-signed one listed first. The expiry must win, so taking
    // the first fault in the list would give the wrong sentence.
    QTest::newRow("expired") << handshake << QList<int>{QSslError::SelfSignedCertificate, QSslError::CertificateExpired}
                             << "The certificate has expired"
                             << "has expired";
    QTest::newRow("another name") << handshake << QList<int>{QSslError::HostNameMismatch}
                                  << "The host name did not match any of the valid hosts for this certificate"
                                  << "is for another name";
    // This row and the next have the same error and no certificate fault. Only the library's text
    // separates an outdated protocol from a connection closed during the handshake.
    QTest::newRow("old protocol") << handshake << QList<int>{}
                                  << "error:0A00042E:SSL routines::tlsv1 alert protocol version"
                                  << "only an old, unsafe protocol";
    QTest::newRow("cut in the handshake") << handshake << QList<int>{} << "The TLS/SSL connection has been closed"
                                          << "was cut off";
    QTest::newRow("cut") << int(QNetworkReply::RemoteHostClosedError) << QList<int>{} << "Connection closed"
                         << "was cut off";
    QTest::newRow("other") << int(QNetworkReply::UnknownNetworkError) << QList<int>{} << "Unknown error"
                           << "could not be reached";
}

void TestApi::connectionFailuresAreWordedForAPerson() {
    QFETCH(int, error);
    QFETCH(QList<int>, certificate);
    QFETCH(QString, text);
    QFETCH(QString, says);
    QList<QSslError> faults;
    for (int kind : certificate)
        faults << QSslError(QSslError::SslError(kind));
    HttpResponse r;
    r.error = text;
    // Builds the response by hand from the three inputs, so the wording can be checked without a
    // server that really produces these faults.
    r.cause = connectionCause(QNetworkReply::NetworkError(error), faults, text);
    const QString sentence = Api::problemText(Api::detail::transportProblem(r));
    QVERIFY2(sentence.contains(says), qPrintable(sentence));
    // The technical text is used for choosing the sentence but must not appear in it.
    QVERIFY(!sentence.contains(text));
}

void TestApi::documentsStayOnTheServicesScheme_data() {
    QTest::addColumn<bool>("tls");        // of the service
    QTest::addColumn<QString>("address"); // %1: the service's port, %2: another clear-text server's
    QTest::addColumn<bool>("fetched");    // by the service; the other server is never asked
    QTest::newRow("https service, https address") << true << "https://127.0.0.1:%1/doc.pdf" << true;
    // Port %1 speaks TLS in this row, so a clear-text request would fail there. Fetching succeeds
    // only if the address is raised to https, which is done for the service's own host and port.
    QTest::newRow("https service, http of its own host") << true << "http://127.0.0.1:%1/doc.pdf" << true;
    QTest::newRow("https service, http elsewhere") << true << "http://127.0.0.1:%2/doc.pdf" << false;
    QTest::newRow("https service, http of another host") << true << "http://localhost:%1/doc.pdf" << false;
    QTest::newRow("http service, http address") << false << "http://127.0.0.1:%1/doc.pdf" << true;
}

void TestApi::documentsStayOnTheServicesScheme() {
    QFETCH(bool, tls);
    QFETCH(QString, address);
    QFETCH(bool, fetched);
    Fixture f(tls);
    TestService other;
    QVERIFY(other.start());
    const TestService::Reply pdf{.contentType = "application/pdf", .body = "%PDF-1.4"};
    f.service.setReply("/doc.pdf", pdf);
    other.setReply("/doc.pdf", pdf);
    std::optional<HttpResponse> got;
    // Replaces the markers by name. QString::arg fills the lowest marker present, so an address
    // holding just %2 would receive the service's port from the first call.
    const QString url = QString(address)
                            .replace(QStringLiteral("%1"), QString::number(f.service.port()))
                            .replace(QStringLiteral("%2"), QString::number(other.port()));
    f.network.get(QUrl(url), &other, [&](const HttpResponse& r) { got = r; });
    QTRY_VERIFY(got);
    QCOMPARE(got->statusOk(), fetched);
    QCOMPARE(got->failed(), !fetched);
    QCOMPARE(f.service.count("/doc.pdf"), fetched ? 1 : 0);
    // Zero in every row, including the one whose address names this server: the request must be
    // stopped before it is sent, not merely have its reply thrown away.
    QCOMPARE(other.count("/doc.pdf"), 0);
}

// An empty alert means that none is shown. The 500 row gets the general sentence for a bad status,
// while 413, 502, 503 and 504 have wordings of their own, whatever the body says.
void TestApi::actShowsLoadingAndTheServicesMessage_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("alert");
    QTest::newRow("success") << QByteArray(R"({"Response":{"error_code":"0","name":"x"}})") << 200 << true << QString();
    QTest::newRow("refused with msg") << QByteArray(R"({"Response":{"error_code":"1","msg":"Slab locked"}})") << 200
                                      << false << QStringLiteral("Slab locked");
    QTest::newRow("refused without msg") << QByteArray(R"({"Response":{"error_code":"1"}})") << 200 << false
                                         << Api::problemText({Problem::Refused});
    QTest::newRow("status 500") << QByteArray("oops") << 500 << false << Api::problemText({Problem::Status});
    QTest::newRow("unreadable") << QByteArray("oops") << 200 << false << Api::problemText({Problem::Unreadable});
    const QString unavailable = QStringLiteral("The service is not available right now. Please try again later.");
    QTest::newRow("status 413") << QByteArray("too big") << 413 << false
                                << QStringLiteral("The file is too large for the service.");
    QTest::newRow("status 502") << QByteArray("<html>") << 502 << false << unavailable;
    QTest::newRow("status 503") << QByteArray() << 503 << false << unavailable;
    QTest::newRow("status 504") << QByteArray("<html>") << 504 << false << unavailable;
}

void TestApi::actShowsLoadingAndTheServicesMessage() {
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, ok);
    QFETCH(QString, alert);
    Fixture f;
    // The 50 ms keep the reply away long enough for the loading dialog to be counted.
    f.service.setJson("submit", body, status, 50);
    auto* page = f.push(new FormPage);
    bool succeeded = false;
    QVERIFY(Api::act<Payload>(page, "submit", {{"k", "v"}}, [&](const Payload&) { succeeded = true; }));
    // Read without waiting: with the default options the dialog is already open when act returns.
    QCOMPARE(f.loadingDialogs(), 1);
    QTRY_COMPARE(f.loadingDialogs(), 0);
    QTRY_COMPARE(succeeded, ok);
    // Also read without waiting, so on a failure the alert has to be up by the time the loading
    // dialog is gone.
    QCOMPARE(f.alertText(), alert);
    QCOMPARE(f.navigator->topPage(), page); // the screen and what was typed stay
}

void TestApi::actRefusesASecondStartAndDisablesItsButton() {
    Fixture f;
    f.service.setJson("submit", R"({"Response":{"error_code":"0","name":"x"}})", 200, 100);
    auto* page = f.push(new FormPage);
    int oks = 0;
    Api::ActOptions options;
    // Naming the button hands its enabled state to act, which disables it before returning and
    // enables it again when the reply has been dealt with.
    options.button = page->submit;
    QVERIFY(Api::act<Payload>(
        page, "submit", {}, [&](const Payload&) { ++oks; }, options));
    QVERIFY(!page->submit->isEnabled());
    // Returns false while the first submit is under way and drops its callback as well: oks ends
    // at 1 and the service sees one request.
    QVERIFY(!Api::act<Payload>(
        page, "submit", {}, [&](const Payload&) { ++oks; }, options));
    QTRY_COMPARE(oks, 1);
    QVERIFY(page->submit->isEnabled());
    QCOMPARE(f.service.count("submit"), 1);
    QCOMPARE(f.loadingDialogs(), 0);
    // Once done, the next submit goes out.
    QVERIFY(Api::act<Payload>(
        page, "submit", {}, [&](const Payload&) { ++oks; }, options));
    QTRY_COMPARE(oks, 2);
}

void TestApi::actClosesItsDialogWhenTheScreenHasGone() {
    Fixture f;
    f.service.setJson("submit", R"({"Response":{"error_code":"1","msg":"late"}})", 200, 100);
    // Gives the navigator a page to fall back on, so the last check can tell that removing the
    // upper page and closing its dialog left the stack in order.
    auto* below = f.push(new FormPage);
    auto* page = f.push(new FormPage);
    // The reply is a refusal, which would normally raise an alert. With the page gone, the dialog
    // must still close when the reply comes, but without that alert.
    QVERIFY(Api::act<Payload>(page, "submit", {}, [](const Payload&) {}));
    // The page goes from under its loading dialog (a sign-out, say).
    f.navigator->remove(page);
    QCOMPARE(f.loadingDialogs(), 1);
    QTRY_COMPARE(f.loadingDialogs(), 0);
    QCOMPARE(f.alertText(), QString()); // nobody is left to tell
    QCOMPARE(f.navigator->topPage(), below);
}

void TestApi::actGivesTheFocusBackToItsStarter_data() {
    QTest::addColumn<int>("dialogDelayMs");
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("starterGoes");
    QTest::addColumn<QString>("focused");
    QTest::newRow("loading dialog at once") << 0 << false << false << "submitButton";
    // The dialog is due after 20 ms and the reply after 40 ms, so the dialog does open and takes
    // the focus some time after the click.
    QTest::newRow("late loading dialog") << 20 << false << false << "submitButton";
    QTest::newRow("after a question's YES") << 0 << true << false << "submitButton";
    // A hidden button cannot take the focus back. The next stop after it is expected, not the
    // first one on the page.
    QTest::newRow("starter hidden meanwhile") << 0 << false << true << "afterButton";
}

// After a failed submit and the alert's CLOSE, the next key acts where the user was: never on the first stop (Back).
void TestApi::actGivesTheFocusBackToItsStarter() {
    QFETCH(int, dialogDelayMs);
    QFETCH(bool, question);
    QFETCH(bool, starterGoes);
    QFETCH(QString, focused);
    Fixture f;
    f.service.setJson("submit", R"({"Response":{"error_code":"1","msg":"Slab locked"}})", 200, 40);
    auto* page = f.push(new ActPage);
    // Captures by value, because it runs later: from the click, or from the question's YES.
    auto send = [page, dialogDelayMs, starterGoes] {
        Api::ActOptions options;
        options.button = page->submit;
        options.dialogDelayMs = dialogDelayMs;
        Api::act<Payload>(
            page, "submit", {}, [](const Payload&) {}, options);
        // Hidden only once act has started, so act already has the button as its starter when it
        // disappears.
        if (starterGoes)
            page->submit->hide();
    };
    QObject::connect(page->submit, &QPushButton::clicked, page, [page, question, send] {
        if (question)
            showConfirmAlert(page, QStringLiteral("Sure?"), send);
        else
            send();
    });
    // Typed before the submit so that the check on the field near the end shows that nothing was
    // lost on the way through the dialogs.
    QVERIFY(f.type(QStringLiteral("nameField"), QStringLiteral("typed")));
    QVERIFY(f.tabTo(QStringLiteral("submitButton")));
    f.press(Qt::Key_Space);
    if (question) {
        QTRY_COMPARE(f.alertText(), QStringLiteral("Sure?"));
        QVERIFY(f.pressAlertButton(QStringLiteral("YES")));
    }
    QTRY_COMPARE(f.alertText(), QStringLiteral("Slab locked"));
    QTRY_COMPARE(f.loadingDialogs(), 0);
    // Return goes to whatever has the focus, which must be the alert's CLOSE. If it reached the
    // page's submit instead, the request count below would be 2.
    f.press(Qt::Key_Return);
    QTRY_COMPARE(f.alertText(), QString());
    QVERIFY(f.focused());
    QCOMPARE(f.focused()->objectName(), focused);
    QCOMPARE(page->field->text(), QStringLiteral("typed"));
    QCOMPARE(f.service.count("submit"), 1);
    QVERIFY(page->submit->isEnabled());
}

void TestApi::actOpensALateDialogOnlyForASlowReply() {
    Fixture f;
    auto* page = f.push(new FormPage);
    int mostDialogs = 0;
    // Records the highest number of loading dialogs at every change of the stack. A dialog that
    // opened and closed between two checks would otherwise go unseen.
    QObject::connect(f.navigator.get(), &Navigator::stackChanged, page,
                     [&] { mostDialogs = std::max(mostDialogs, f.loadingDialogs()); });
    Api::ActOptions late;
    late.dialogDelayMs = 2000;
    bool done = false;
    f.service.setJson("submit", R"({"Response":{"error_code":"0","name":"x"}})");
    QVERIFY(Api::act<Payload>(
        page, "submit", {}, [&](const Payload&) { done = true; }, late));
    QCOMPARE(f.loadingDialogs(), 0);
    QTRY_VERIFY(done);
    QCOMPARE(mostDialogs, 0); // answered before the dialog was due

    // Setting the reply again replaces the earlier one. Now the reply takes 600 ms and the dialog
    // is due after 20 ms, so it must appear; by the time the success is seen it must be closed
    // again.
    f.service.setJson("submit", R"({"Response":{"error_code":"0","name":"x"}})", 200, 600);
    late.dialogDelayMs = 20;
    done = false;
    QVERIFY(Api::act<Payload>(
        page, "submit", {}, [&](const Payload&) { done = true; }, late));
    QTRY_COMPARE(f.loadingDialogs(), 1);
    QTRY_VERIFY(done);
    QCOMPARE(f.loadingDialogs(), 0);
}

// Steps: "R" refresh, "M" load more, "ok<k>:<rows>:<next>" answers request k (next "-" for none), "fail<k>".
void TestApi::pagedList_data() {
    // Request numbers count from 0 in the order asked, not in the order answered, so a row such as
    // "2.0" names the request its rows came from.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("offsets"); // what was asked for, in order
    QTest::addColumn<QString>("rows");        // "<request>.<row>" of every row shown
    QTest::addColumn<bool>("more");
    QTest::newRow("pages until one without a next offset")
        << QStringList{"R", "ok0:2:2", "M", "ok1:2:4", "M", "ok2:1:-"} << QStringList{"0", "2", "4"}
        << "0.0 0.1 1.0 1.1 2.0" << false;
    // The first M comes while the first page is loading and asks nothing. After ok0 the next M
    // asks for offset 2, and the M right after it is ignored again, which leaves two requests in
    // all.
    QTest::newRow("one page request at a time")
        << QStringList{"R", "M", "ok0:2:2", "M", "M", "ok1:1:3"} << QStringList{"0", "2"} << "0.0 0.1 1.0" << true;
    // Request 1 asks for offset 2, then R sends request 2 for offset 0. Its answer replaces the
    // rows with "2.0", and the late answer to request 1 is dropped: neither its rows nor its
    // offset 4 are taken.
    QTest::newRow("refresh overtakes a page under way")
        << QStringList{"R", "ok0:2:2", "M", "R", "ok2:1:1", "ok1:2:4"} << QStringList{"0", "2", "0"} << "2.0" << true;
    QTest::newRow("replies out of order: only the newest refresh counts")
        << QStringList{"R", "R", "ok1:1:1", "ok0:3:3"} << QStringList{"0", "0"} << "1.0" << true;
    // The page asked for at offset 2 names 2 as the next. Its rows are kept, but going on would
    // fetch the same page for ever, so paging stops and the last M asks nothing.
    QTest::newRow("the same offset again ends paging")
        << QStringList{"R", "ok0:2:2", "M", "ok1:2:2", "M"} << QStringList{"0", "2"} << "0.0 0.1 1.0 1.1" << false;
    QTest::newRow("an empty page ends paging")
        << QStringList{"R", "ok0:2:2", "M", "ok1:0:4", "M"} << QStringList{"0", "2"} << "0.0 0.1" << false;
    // The failure leaves the next offset at 2, so the following M asks for 2 once more. Contrast
    // the failed first page below: without any offset to go on from, M does nothing there.
    QTest::newRow("a failure mid-way keeps the rows and may be retried")
        << QStringList{"R", "ok0:2:2", "M", "fail1", "M", "ok2:1:-"} << QStringList{"0", "2", "2"} << "0.0 0.1 2.0"
        << false;
    QTest::newRow("a failed first page") << QStringList{"R", "fail0", "M"} << QStringList{"0"} << "" << false;
    QTest::newRow("refresh replaces") << QStringList{"R", "ok0:3:3", "R", "ok1:1:-"} << QStringList{"0", "0"} << "1.0"
                                      << false;
}

void TestApi::pagedList() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, offsets);
    QFETCH(QString, rows);
    QFETCH(bool, more);
    // Holds what the loader was handed, so the steps can answer any request at any time, including
    // one that has been overtaken.
    struct Pending {
        QString offset;
        PagedList<QString>::Deliver ok;
        PagedList<QString>::Fail fail;
    };
    QList<Pending> pending;
    PagedList<QString> list;
    // Watches the model throughout and fails the test when row signals and row counts disagree, a
    // kind of error the plain comparisons at the end would not notice.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.setText([](const QString& s) { return s; });
    list.setLoader([&](const QString& offset, auto ok, auto fail) { pending.append({offset, ok, fail}); });
    QSignalSpy failed(&list, &PagedListBase::pageFailed);
    for (const QString& step : steps) {
        if (step == u"R") {
            list.refresh();
        } else if (step == u"M") {
            list.loadMore();
        } else if (step.startsWith(u"ok")) {
            // For example "ok1:2:4" splits into 1, 2 and 4: request 1 delivers the rows "1.0" and
            // "1.1" with next offset "4". The request must already have been made by an earlier R
            // or M step, as k indexes the pending list.
            const QStringList parts = step.mid(2).split(u':');
            const int k = parts[0].toInt();
            Page<QString> page;
            for (int i = 0; i < parts[1].toInt(); ++i)
                page.rows << QStringLiteral("%1.%2").arg(k).arg(i);
            if (parts[2] != u"-")
                page.nextOffset = parts[2];
            pending[k].ok(page);
        } else if (step.startsWith(u"fail")) {
            pending[step.mid(4).toInt()].fail(Problem{Problem::Connection});
        }
    }
    QStringList asked;
    for (const Pending& p : pending)
        asked << p.offset;
    QCOMPARE(asked, offsets);
    QCOMPARE(list.rows().join(u' '), rows);
    QCOMPARE(list.hasMore(), more);
    QVERIFY(!list.isLoading());
    // The failure signal must come exactly in those cases that have a fail step, so an overtaken
    // or empty page does not count as a failure.
    QCOMPARE(failed.isEmpty(), !steps.join(u' ').contains(u"fail"));
    if (!list.rows().isEmpty())
        QCOMPARE(list.data(list.index(0), Qt::AccessibleTextRole).toString(), list.rows().first());
}

// The delay is for a pull and the next page; an opening or a new question asks at once.
void TestApi::pagedListWaitsOnlyWhenPulledOrPaging() {
    QStringList asked;
    QList<PagedList<QString>::Deliver> deliver;
    PagedList<QString> list;
    list.setDelay(60);
    list.setLoader([&](const QString& offset, auto ok, auto) {
        asked << offset;
        deliver << ok;
    });
    list.refresh();
    QCOMPARE(asked, QStringList{"0"});
    deliver.last()(Page<QString>{{QStringLiteral("a")}, QStringLiteral("1")});
    list.loadMore();
    QCOMPARE(asked.size(), 1);
    QTRY_COMPARE(asked, (QStringList{"0", "1"}));
    deliver.last()(Page<QString>{{QStringLiteral("b")}, QStringLiteral("2")});
    list.pull();
    // The list already counts as loading during the delay, although nothing has been asked yet;
    // the next line confirms that.
    QVERIFY(list.isLoading());
    QCOMPARE(asked.size(), 2);
    QTRY_COMPARE(asked, (QStringList{"0", "1", "0"}));
    // A new question overtakes a pull still waiting: the pull asks nothing.
    list.pull();
    list.refresh();
    QCOMPARE(asked.size(), 4);
    QElapsedTimer waited;
    waited.start();
    // Waits twice the 60 ms delay, so a pull that had not been cancelled would have asked by then
    // and made the count 5.
    QTRY_VERIFY(waited.elapsed() > 120);
    QCOMPARE(asked.size(), 4);
}

// Rows are "id:text"; the id is the key. A later page's row already shown is left out, the first page replaces.
void TestApi::pagedListShowsEachRowOnce() {
    QList<PagedList<QString>::Deliver> deliver;
    PagedList<QString> list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The key is the text before the first colon: "2:b" and "2:b again" both give "2", so the
    // second is left out even within one page. ":x" and ":y" give an empty key, which is not
    // treated as a match.
    list.setKey([](const QString& row) { return row.section(u':', 0, 0); });
    list.setLoader([&](const QString&, auto ok, auto) { deliver << ok; });
    list.refresh();
    deliver.last()(Page<QString>{{"1:a", "2:b", "2:b again", ":x", ":y"}, QStringLiteral("5")});
    QCOMPARE(list.rows(), (QStringList{"1:a", "2:b", ":x", ":y"})); // rows without an id all stay
    list.loadMore();
    deliver.last()(Page<QString>{{"2:b", "1:a"}, QStringLiteral("7")});
    QCOMPARE(list.rows().size(), 4);
    QVERIFY(list.hasMore()); // a page of repeats still came: the next offset stands
    list.loadMore();
    deliver.last()(Page<QString>{{"3:c", "2:b"}, std::nullopt});
    QCOMPARE(list.rows(), (QStringList{"1:a", "2:b", ":x", ":y", "3:c"}));
    list.refresh();
    // Both ids were shown before this refresh and still appear: a first page starts the record of
    // known keys afresh.
    deliver.last()(Page<QString>{{"2:b", "3:c"}, std::nullopt});
    QCOMPARE(list.rows(), (QStringList{"2:b", "3:c"}));
}

void TestApi::stateStackRetries() {
    Fixture f;
    auto* page = new Screen;
    PageScaffold frame(page, QStringLiteral("TITLE"));
    frame.stack()->setContent(new QLabel(QStringLiteral("rows")));
    f.push(page);
    QSignalSpy retry(frame.stack(), &StateStack::retryRequested);
    frame.stack()->showFailed();
    QVERIFY(f.tap("tryAgainButton"));
    QCOMPARE(retry.size(), 1);
    // Nothing is connected to the signal except the spy, so the change back to Loading is made by
    // the stack itself on the tap.
    QCOMPARE(frame.stack()->state(), StateStack::State::Loading);
    frame.stack()->showEmpty();
    QCOMPARE(findNamed<QLabel>(page, "emptyText")->text(), QStringLiteral("No Record Found"));
    frame.stack()->showContent();
    QVERIFY(frame.stack()->content()->isVisible());
}

void TestApi::formFrameShowsErrorsUnderFields() {
    Fixture f;
    auto* page = new Screen;
    auto* column = new QVBoxLayout(page);
    auto* form = new FormFrame(page);
    column->addWidget(form);
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("remarkField"));
    form->addField(field);
    auto* submit = new QPushButton(QStringLiteral("SUBMIT"));
    form->addAction(submit);
    f.push(page);
    QVERIFY(form->setError(field, QStringLiteral("Please enter remark")));
    // The error label is found by the field's object name with "Error" added: "remarkField" gives
    // "remarkFieldError". A field without a name could not be looked up this way.
    auto* error = findNamed<QLabel>(page, "remarkFieldError");
    QTRY_VERIFY(error->isVisible());
    QVERIFY(error->y() > field->y());
    form->clearErrors();
    QVERIFY(!error->isVisible());
    QVERIFY(f.type("remarkField", QStringLiteral("ok")));
    QCOMPARE(field->text(), QStringLiteral("ok"));
    // This button has no object name, so tap has to find it by its text.
    QVERIFY(f.tap("SUBMIT"));
}

void TestApi::tapRefusesHiddenDisabledAndCovered() {
    Fixture f;
    auto* page = f.push(new FormPage);
    QSignalSpy clicked(page->submit, &QPushButton::clicked);
    QVERIFY(f.tap("submitButton"));
    QCOMPARE(clicked.size(), 1);
    QVERIFY(!f.tap("hiddenButton"));
    QVERIFY(!f.tap("disabledButton"));
    // An unknown name makes tap return false like a refused one, so a caller has to check the
    // result to notice a misspelt name.
    QVERIFY(!f.tap("noSuchButton"));
    // An alert over the page covers it: its button is not on the top route, and not reachable either.
    showMessageAlert(page, QStringLiteral("over"));
    QVERIFY(!f.tap("submitButton"));
    // Passing the widget itself skips the lookup by name, so here tap must notice that the alert
    // covers the button.
    QVERIFY(!f.tap(page->submit));
    QCOMPARE(clicked.size(), 1);
}

void TestApi::scopeFieldsSendTheStoredNumber() {
    Fixture f;
    auto* page = f.push(new Screen);
    const ProjectScope scope{QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("P"), {}, {}};
    // Compares the fields with their order and exact keys, "towar_id" included. Before anyone
    // signs in, user_id is still sent, with an empty value.
    QCOMPARE(page->scopeFields(scope), (Fields{{"user_id", ""}, {"project_id", "12"}, {"towar_id", "3"}}));
    f.signIn(QStringLiteral("9000000001"));
    // The same page and scope now give the new number, so the user is read at each call and not
    // kept from when the page was made.
    QCOMPARE(page->scopeFields(scope).first().second, QStringLiteral("9000000001"));
}

namespace {
// Raises its alert from initState, which runs while the page itself is still being pushed. The
// alert must end up above the page, and closing it must leave the page on top.
class AsksAtOnce final : public Screen {
protected:
    void initState() override { showMessageAlert(this, QStringLiteral("asked at once")); }
};
} // namespace

void TestApi::dialogPushedAsAPageFirstShowsStaysOnTop() {
    Fixture f;
    auto* page = f.push(new AsksAtOnce);
    QCOMPARE(f.alertText(), QStringLiteral("asked at once"));
    QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
    QCOMPARE(f.navigator->top(), page);
}

// Supplies main with the application object and runs the slots. The moc output is included after
// it because a class with Q_OBJECT is declared in a source file here, not in a header.
QTEST_MAIN(TestApi)
#include "tst_api.moc"
