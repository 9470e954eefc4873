/*
 * Exercises the core layer without screens: preferences, HTTP posts and uploads, the JSON record
 * reader and writer, number and date formatting, media URLs and the log file. Many checks are data
 * driven: a _data slot fills a table and the slot of the same name runs once per row. Network
 * checks talk to a local service and spin the event loop until the callback has run. Parsing
 * checks use the small record types below, whose io template names the keys. initTestCase has to
 * run first, because it redirects the folder in which the default preferences are stored.
 */
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "../fuzz/json_differential.h"
#include "core/date_format.h"
#include "core/json_date_time.h"
#include "core/json_record.h"
#include "core/logging.h"
#include "core/multipart_upload.h"
#include "core/number_format.h"
#include "core/records/message_success.h"
#include "core/remove_temp_file.h"
#include "core/service_config.h"
#include "core/string_extension.h"
#include "core/timing.h"
#include "fixture.h"

namespace {

// Mixes four kinds of field: code may be absent, name falls back to an empty string, required must
// be there as a text, and tags is a list of texts. io serves both directions, parseBody for
// reading and toJson for writing, so the order of its calls is also the order of the written keys.
struct Inner {
    Text code;
    QString name;
    QString required;
    QList<QString> tags;
    template <class Io> void io(Io& f) {
        f.text("code", code);
        f.textOrEmpty("name", name);
        f.requiredText("required", required);
        f.textList("tags", tags);
    }
};

// Holds an Inner in three ways: required, in a list and optional. Bodies that leave out items or
// extra still read, giving an empty list and an empty optional.
struct Outer {
    Inner Response;
    QList<Inner> items;
    std::optional<Inner> extra;
    template <class Io> void io(Io& f) {
        f.requiredObject("Response", Response);
        f.list("items", items);
        f.object("extra", extra);
    }
};

Outer outerFromJson(const QByteArray& body) {
    return parseBody<Outer>(body);
}

// Each list has its own null policy. strict refuses a null list and, lacking SkipNullEntries, a
// null entry too. sparse takes a null list as empty and drops null entries. names refuses a null
// list but drops null entries, since the two flags combine.
struct Lists {
    QList<Inner> strict;
    QList<Inner> sparse;
    QList<QString> names;
    template <class Io> void io(Io& f) {
        f.list("strict", strict, ListRule::NullFails);
        f.list("sparse", sparse, ListRule::SkipNullEntries);
        f.textList("names", names, ListRule::NullFails | ListRule::SkipNullEntries);
    }
};

// Covers fields that accept more than one JSON kind. value keeps the raw JSON and leaves a missing
// key undefined, textOrNumber turns a number into text, and anyText also takes booleans and
// arrays.
struct Any {
    QJsonValue any;
    QJsonValue none;
    Text number;
    Text asText[5];
    template <class Io> void io(Io& f) {
        f.value("any", any);
        f.value("none", none);
        f.textOrNumber("number", number);
        f.anyText("t0", asText[0]);
        f.anyText("t1", asText[1]);
        f.anyText("t2", asText[2]);
        f.anyText("t3", asText[3]);
        f.anyText("t4", asText[4]);
    }
};

// A number, a text or number, and a text, each of which may hold what no screen can show.
struct Unshown {
    std::optional<double> n;
    Text t;
    Text d;
    template <class Io> void io(Io& f) {
        f.number("n", n);
        f.textOrNumber("t", t);
        f.text("d", d);
    }
};

// A count the service writes as a text, kept optional and kept as "".
struct Count {
    // The same call gives two results by field type: for a missing or unshowable count c is
    // absent, while e, a plain QString, can only fall back to an empty text.
    Text c;
    QString e;
    template <class Io> void io(Io& f) {
        f.numberText("c", c);
        f.numberText("e", e);
    }
};

// One key of each kind a value of which may not read.
struct Odd {
    // An optional field that cannot be read becomes nullopt. required has no absent state, so an
    // unreadable text leaves it an invalid QDateTime, which prints as an empty string.
    std::optional<QDateTime> at;
    QDateTime required;
    std::optional<qint64> whole;
    template <class Io> void io(Io& f) {
        dateTimeField(f, "at", at);
        requiredDateTimeField(f, "required", required);
        wholeNumberField(f, "whole", whole);
    }
};

// Asks for "a" or "b" by the value of "kind": entries of one list in one shape may still ask otherwise.
struct Either {
    Text kind;
    Text a;
    Text b;
    QString required;
    template <class Io> void io(Io& f) {
        f.text("kind", kind);
        // The branch uses a value read just before, so kind has to come first in io. Read later,
        // it would still be unset here and an entry of kind "a" would be asked for b.
        if (kind == QStringLiteral("a"))
            f.text("a", a);
        else
            f.text("b", b);
        f.requiredText("required", required);
    }
};

// Puts a record type under the key items, so that one JSON list can be read both as Inner and as
// Either.
template <class R> struct ListOf {
    QList<R> items;
    template <class Io> void io(Io& f) { f.list("items", items); }
};

// Turns the callback API into a blocking call by spinning the event loop until the reply sets
// done. On a timeout only error is filled in. context lives on the stack and ends with the
// function, which drops a late reply; otherwise the callback would write into locals that no
// longer exist.
HttpResponse postAndWait(NetworkHandler& network, const QUrl& url, const Fields& fields) {
    HttpResponse out;
    bool done = false;
    QObject context;
    network.post(url, fields, &context, [&](const HttpResponse& r) {
        out = r;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, kStateWaitMs))
        out.error = QStringLiteral("test timed out");
    return out;
}

// Waits in the same way as postAndWait. context is declared after the locals the callback
// captures, so it is destroyed before they are.
HttpResponse uploadAndWait(NetworkHandler& network, const MultipartUpload& upload) {
    HttpResponse out;
    bool done = false;
    QObject context;
    network.upload(upload, &context, [&](const HttpResponse& r) {
        out = r;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, kStateWaitMs))
        out.error = QStringLiteral("test timed out");
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared here, with initTestCase ahead of them, and
// takes a slot ending in _data as the table of the slot it is named after. A function declared
// outside the slots section would compile but not run as a test.
class TestUtils : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void preferencesLiveInTheUsersConfigFolder();
    void preferencesKeepAbsentApartFromEmpty();

    void formBodyKeepsOrderAndEncoding_data();
    void formBodyKeepsOrderAndEncoding();
    void charsets_data();
    void charsets();
    void connectionFailureIsReported();
    void tlsIsVerified();
    void cutConnectionIsReportedAsCut();
    void cutConnectionSendsOnce_data();
    void cutConnectionSendsOnce();
    void replyAfterContextIsGoneIsDropped();
    void largeBodyComesWhole();
    void documentsWaitWhileBytesArrive_data();
    void documentsWaitWhileBytesArrive();

    void multipartKeepsFieldsPartsAndTypes();
    void multipartHeaderKinds();
    void multipartMatchesQtsWriter_data();
    void multipartMatchesQtsWriter();
    void multipartWithUnreadableFileSendsNothing();
    void extensionsAndVideos_data();
    void extensionsAndVideos();
    void removeTempFileSendsTheNameAndIgnoresFailure();

    void recordsReadStrictly_data();
    void recordsReadStrictly();
    void recordsKeepAbsentNullAndEmptyApart();
    void largeRecordsFindTheirKeys_data();
    void largeRecordsFindTheirKeys();
    void listEntriesReadAsAlone_data();
    void listEntriesReadAsAlone();
    void repeatedShortTextsReadAsSent();
    void recordsWriteInTheirOrder();
    void listRules_data();
    void listRules();
    void longListsReadAsShortOnes_data();
    void longListsReadAsShortOnes();
    void parserAgreesWithQJsonDocument_data();
    void parserAgreesWithQJsonDocument();
    void valuesAsQJsonValue();
    void messageSuccess_data();
    void messageSuccess();

    void money_data();
    void money();
    void decimals_data();
    void decimals();
    void amountFilter_data();
    void amountFilter();
    void hundredthsAndRatios();
    void numberTextsThatCannotBeShown_data();
    void numberTextsThatCannotBeShown();
    void unshowableValuesReadAsAbsent_data();
    void unshowableValuesReadAsAbsent();
    void countTextsReadThroughTheNumberRule_data();
    void countTextsReadThroughTheNumberRule();
    void datesUseEnglishNames();
    void oneUnreadableValueIsAbsent_data();
    void oneUnreadableValueIsAbsent();
    void isoDates_data();
    void isoDates();
    void capitalize_data();
    void capitalize();
    void mediaUrlsEncodeFileNames();
    void logFileIsNamedByOptionOrEnvironment_data();
    void logFileIsNamedByOptionOrEnvironment();
    void logFileHoldsTheEnabledCategories();
};

// The folder is a static local so that it outlives this slot. A plain local would delete it on
// return, while later tests still write their settings there.
void TestUtils::initTestCase() {
    // Before anything touches QSettings, so the default store lands in this folder.
    static QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
}

void TestUtils::preferencesLiveInTheUsersConfigFolder() {
    Preferences prefs;
    prefs.setString(PrefKey::userId, QStringLiteral("7"));
    QCOMPARE(QDir::cleanPath(prefs.fileName()),
             QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kelmaren/Kelmaren.conf")));
    // prefs is still alive here, so setString has to reach the disk at once and not only when the
    // store is destroyed.
    QVERIFY(QFile::exists(prefs.fileName()));
    // Leaves the shared default store empty for the tests that follow.
    prefs.clear();
}

// A key that was not set reads as nullopt, while one set to a null QString reads back as present
// and empty. Writing null strings as missing keys would lose that difference.
void TestUtils::preferencesKeepAbsentApartFromEmpty() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.conf"));
    {
        // Scoped so that this store is gone before the second one opens the same file.
        Preferences prefs(path);
        QVERIFY(!prefs.getString(PrefKey::userId).has_value());
        prefs.setString(PrefKey::userId, QString());
        prefs.setString(PrefKey::userName, QStringLiteral("Ravi ₹"));
    }
    Preferences again(path); // a new store reads what the first one wrote
    QCOMPARE(again.getString(PrefKey::userId), std::optional<QString>(QString()));
    QCOMPARE(again.stringOr(PrefKey::userName), QStringLiteral("Ravi ₹"));
    again.clear();
    QVERIFY(!again.contains(PrefKey::userId));
    // A third store on the same path checks that clear is seen beyond the object it was called on.
    QVERIFY(!Preferences(path).contains(PrefKey::userName));
}

void TestUtils::formBodyKeepsOrderAndEncoding_data() {
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QByteArray>("body");
    // A pair with an empty key and value is still sent, as a lone equals sign. An empty body is
    // left to the empty field list in the next row.
    QTest::newRow("one empty pair") << Fields{{QString(), QString()}} << QByteArray("=");
    QTest::newRow("no fields") << Fields{} << QByteArray("");
    QTest::newRow("order kept") << Fields{{"z", "1"}, {"a", "2"}, {"m", ""}} << QByteArray("z=1&a=2&m=");
    // This is form encoding and not plain percent encoding: the space becomes a plus, so a real
    // plus has to travel as %2B or it would be read back as a space.
    QTest::newRow("reserved characters") << Fields{{"q", "a&b=c d+e"}} << QByteArray("q=a%26b%3Dc+d%2Be");
    // ₹ is three bytes in UTF-8, E2 82 B9, and é is two, C3 A9; each byte is escaped on its own.
    QTest::newRow("utf-8") << Fields{{"name", "₹ é"}} << QByteArray("name=%E2%82%B9+%C3%A9");
}

void TestUtils::formBodyKeepsOrderAndEncoding() {
    QFETCH(Fields, fields);
    QFETCH(QByteArray, body);
    Fixture fx;
    fx.service.setJson("echo", R"({"Response":{}})");
    const HttpResponse r = postAndWait(fx.network, ServiceConfig::operationUrl("echo"), fields);
    QVERIFY2(!r.failed(), qPrintable(r.error));
    const TestService::Request req = fx.service.lastRequest("echo");
    // The raw bytes are compared as well as the decoded fields below, so an encoding that differs
    // from the expected one but still decodes cannot pass.
    QCOMPARE(req.body, body);
    QCOMPARE(req.header("Content-type"), QByteArray("application/x-www-form-urlencoded; charset=utf-8"));
    QVERIFY(req.header("Authorization").isEmpty());
    QVERIFY(req.header("Cookie").isEmpty());
    QCOMPARE(req.fields, fields);
}

void TestUtils::charsets_data() {
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    const QByteArray rupee = QStringLiteral("₹ 5").toUtf8();
    QTest::newRow("none named reads UTF-8") << QByteArray("application/json") << rupee << true << QStringLiteral("₹ 5");
    QTest::newRow("utf-8 named") << QByteArray("application/json; charset=UTF-8") << rupee << true
                                 << QStringLiteral("₹ 5");
    // E9 alone is é in Latin-1 but not valid UTF-8, so this row fails if the named charset is
    // ignored.
    QTest::newRow("iso-8859-1 one char per byte")
        << QByteArray("text/plain; charset=iso-8859-1") << QByteArray("caf\xe9") << true << QStringLiteral("café");
    QTest::newRow("us-ascii") << QByteArray("text/plain; charset=us-ascii") << QByteArray("plain") << true
                              << QStringLiteral("plain");
    // FF and FE occur nowhere in valid UTF-8. Decoding has to give no text at all, not replacement
    // characters.
    QTest::newRow("invalid UTF-8 fails") << QByteArray("application/json") << QByteArray("ab\xff\xfe") << false
                                         << QString();
    // The same bytes as in the Latin-1 row, but US-ASCII ends at 7F and E9 lies above it.
    QTest::newRow("8-bit byte in us-ascii fails")
        << QByteArray("text/plain; charset=us-ascii") << QByteArray("caf\xe9") << false << QString();
}

void TestUtils::charsets() {
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    Fixture fx;
    fx.service.setReply("op", {.status = 200, .contentType = contentType, .body = bytes});
    const HttpResponse r = postAndWait(fx.network, ServiceConfig::operationUrl("op"), {});
    // The status is judged first; the body is decoded only when it is read.
    QVERIFY(r.statusOk());
    QCOMPARE(r.text().has_value(), ok);
    if (ok)
        QCOMPARE(*r.text(), text);
}

void TestUtils::connectionFailureIsReported() {
    NetworkHandler network;
    quint16 closedPort = 0;
    {
        TestService probe;
        QVERIFY(probe.start());
        closedPort = probe.port();
    } // the port is free again: nothing listens there
    const HttpResponse r =
        postAndWait(network, QUrl(QStringLiteral("http://127.0.0.1:%1/kelmaren-new/ws-x").arg(closedPort)), {});
    QVERIFY(r.failed());
    // No HTTP reply arrived, so there is no status to report and it stays 0.
    QCOMPARE(r.status, 0);
}

// The refused attempt has to come first: trustCertificate is a static call that is not tied to one
// handler, so after it the untrusted case could no longer be shown.
void TestUtils::tlsIsVerified() {
    TestService service;
    QVERIFY(service.start(0, true));
    service.setJson("op", R"({"Response":{"error_code":"0"}})");
    const QUrl url(service.baseUrl() + QStringLiteral("/kelmaren-new/ws-op"));
    {
        // Each half has a NetworkHandler of its own, so that no connection or verdict kept by the
        // first one can colour the second result.
        NetworkHandler network;
        const HttpResponse untrusted = postAndWait(network, url, {});
        QVERIFY2(untrusted.failed(), "an untrusted certificate must fail like a connection error");
        QCOMPARE(untrusted.status, 0);
        QCOMPARE(untrusted.cause, HttpResponse::Cause::Untrusted);
    }
    TestService::trustCertificate();
    NetworkHandler network;
    const HttpResponse trusted = postAndWait(network, url, {});
    QVERIFY2(!trusted.failed(), qPrintable(trusted.error));
    QCOMPARE(trusted.status, 200);
}

void TestUtils::cutConnectionIsReportedAsCut() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The request is read, then the connection is closed without a reply.
    connect(&server, &QTcpServer::newConnection, &server, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        // Closing only once data has arrived makes this a cut in mid-exchange and not a refused
        // connection.
        connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->close(); });
    });
    NetworkHandler network;
    const HttpResponse r = postAndWait(
        network, QUrl(QStringLiteral("http://127.0.0.1:%1/kelmaren-new/ws-x").arg(server.serverPort())), {});
    QVERIFY(r.failed());
    // failed is also true for a refused connection. The cause tells the caller that the request
    // may already have reached the service.
    QCOMPARE(r.cause, HttpResponse::Cause::Cut);
}

void TestUtils::cutConnectionSendsOnce_data() {
    // An HTTP stack may quietly resend a request when a kept-alive connection turns out to be
    // closed, so both fresh and reused connections are tried.
    QTest::addColumn<bool>("reused");
    QTest::addColumn<bool>("upload");
    QTest::newRow("new connection") << false << false;
    // The connection of a finished exchange, closed by the service as the next request goes out on it.
    QTest::newRow("reused connection") << true << false;
    QTest::newRow("upload") << false << true;
    QTest::newRow("upload, reused connection") << true << true;
}

void TestUtils::cutConnectionSendsOnce() {
    QFETCH(bool, reused);
    QFETCH(bool, upload);
    Fixture fx;
    if (reused) {
        fx.service.setJson("warm", R"({"Response":{"error_code":"0"}})");
        // This exchange has to finish before the next request goes out, so that its connection can
        // be left open for reuse.
        QVERIFY(!postAndWait(fx.network, ServiceConfig::operationUrl("warm"), {}).failed());
    }
    // The service takes the request and then cuts the connection instead of answering.
    fx.service.setReply("book", {.reset = true});
    const Fields fields{{"user_id", "98"}, {"flat_id", "12"}};
    MultipartUpload up;
    up.url = ServiceConfig::operationUrl("book");
    up.fields = fields;
    up.files = {{"document[]", fx.makeFile(QStringLiteral("plan.pdf"), "%PDF-1.4")}};
    const HttpResponse r =
        upload ? uploadAndWait(fx.network, up) : postAndWait(fx.network, ServiceConfig::operationUrl("book"), fields);
    QVERIFY(r.failed());
    QCOMPARE(r.cause, HttpResponse::Cause::Cut);
    // The service is not idempotent: a second copy would book twice. Another request on the same road shows
    // whether a copy was still on its way.
    fx.service.setJson("after", R"({"Response":{"error_code":"0"}})");
    QVERIFY(!postAndWait(fx.network, ServiceConfig::operationUrl("after"), {}).failed());
    // The request arrived once although the caller was given a failure, so a cut connection does
    // not mean that the service saw nothing.
    QCOMPARE(fx.service.count("book"), 1);
    QCOMPARE(fx.service.lastRequest("book").fields, fields);
}

void TestUtils::replyAfterContextIsGoneIsDropped() {
    Fixture fx;
    // The reply is held back for 150 ms, which leaves time to delete the context before it comes.
    fx.service.setJson("slow", R"({"Response":{}})", 200, 150);
    bool delivered = false;
    auto* context = new QObject;
    fx.network.post(ServiceConfig::operationUrl("slow"), {}, context, [&](const HttpResponse&) { delivered = true; });
    // The event loop has not run since the post, so the reply cannot have been delivered yet.
    delete context;
    // A second request on the same road shows when the first one's reply has come and gone.
    const HttpResponse later = postAndWait(fx.network, ServiceConfig::operationUrl("slow"), {});
    QVERIFY(!later.failed());
    // Two arrivals show that the first request really went out. delivered therefore stays false
    // because the reply was dropped, not because nothing was sent.
    QCOMPARE(fx.service.count("slow"), 2);
    QVERIFY(!delivered);
}

void TestUtils::largeBodyComesWhole() {
    // Many chunks of the socket's: every byte in its place, none twice.
    Fixture fx;
    QByteArray body = R"({"Response":{"error_code":"0","pad":")";
    // Counting up, 0 1 2 and so on, makes the text differ from place to place. With one repeated
    // byte, swapped chunks would go unnoticed.
    for (int i = 0; body.size() < 3 * 1024 * 1024; ++i)
        body += QByteArray::number(i) + ' ';
    body += R"("}})";
    fx.service.setJson("big", body);
    const HttpResponse r = postAndWait(fx.network, ServiceConfig::operationUrl("big"), {});
    QVERIFY2(!r.failed(), qPrintable(r.error));
    // Compared first because QCOMPARE prints both sizes on failure, while the check of the three
    // megabytes below only says that they differ.
    QCOMPARE(r.bytes.size(), body.size());
    QVERIFY(r.bytes == body);
}

void TestUtils::documentsWaitWhileBytesArrive_data() {
    QTest::addColumn<bool>("document");
    QTest::addColumn<int>("trickleMs");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("whole");
    // The deadline is 1.5 s here; 120 bytes 20 ms apart take 2.4 s.
    QTest::newRow("document trickling past the deadline") << true << 20 << 0 << true;
    // No byte arrives for 6 s, four times the deadline, so even a document times out.
    QTest::newRow("document with a silent line") << true << 0 << 6000 << false;
    // The same trickle as in the first row, but sent as an operation. Its deadline covers the
    // whole reply, and arriving bytes do not extend it.
    QTest::newRow("operation trickling past the deadline") << false << 20 << 0 << false;
}

void TestUtils::documentsWaitWhileBytesArrive() {
    QFETCH(bool, document);
    QFETCH(int, trickleMs);
    QFETCH(int, delayMs);
    QFETCH(bool, whole);
    Fixture fx;
    // Shortens the timeouts to a twentieth: the 1.5 s deadline named in the table stands for 30 s
    // at full scale.
    Timing::setTimeoutScale(0.05);
    const QByteArray body = QByteArray(120, 'x');
    fx.service.setReply("/media/drawing.pdf",
                        {.contentType = "application/pdf", .body = body, .delayMs = delayMs, .trickleMs = trickleMs});
    const QUrl url(fx.service.baseUrl() + QStringLiteral("/media/drawing.pdf"));
    HttpResponse r;
    bool done = false;
    QObject context;
    auto take = [&](const HttpResponse& reply) {
        r = reply;
        done = true;
    };
    if (document)
        fx.network.get(url, &context, take);
    else
        fx.network.post(url, {}, &context, take);
    // QTRY_VERIFY waits up to five seconds by default, enough for the longest expected case, the
    // document that takes 2.4 s to trickle in.
    QTRY_VERIFY(done);
    if (whole) {
        QVERIFY2(!r.failed(), qPrintable(r.error));
        QVERIFY(r.bytes == body);
    } else {
        QCOMPARE(r.cause, HttpResponse::Cause::TimedOut);
    }
}

void TestUtils::multipartKeepsFieldsPartsAndTypes() {
    Fixture fx;
    fx.service.setJson("up", R"({"Response":{"error_code":"0"}})");
    // Two dots and capital letters on purpose: what follows the last dot is the extension, while
    // the file name itself has to arrive unchanged.
    const QString a = fx.makeFile(QStringLiteral("site.photo.JPG"), "jpeg-bytes");
    const QString b = fx.makeFile(QStringLiteral("plan.pdf"), "%PDF-1.4");
    MultipartUpload up;
    up.url = ServiceConfig::operationUrl("up");
    // The value of list is JSON text with b before a. Comparing the fields afterwards shows that
    // it passes through as plain text, with its keys in the order given.
    up.fields = {{"user_id", "98"}, {"list", R"([{"b":"1","a":"2"}])"}, {"empty", ""}};
    up.files = {{"po_document[]", a}, {"po_document[]", b}};
    up.mediaType = UploadMediaType::Extension;
    up.header = UploadHeader::Authorization;
    const HttpResponse r = uploadAndWait(fx.network, up);
    QVERIFY2(!r.failed(), qPrintable(r.error));
    const TestService::Request req = fx.service.lastRequest("up");
    QVERIFY(req.isMultipart());
    QCOMPARE(req.fields, up.fields);
    QCOMPARE(req.files.size(), 2);
    QCOMPARE(req.files[0].name, QStringLiteral("po_document[]"));
    QCOMPARE(req.files[0].fileName, QStringLiteral("site.photo.JPG"));
    // The Extension kind joins a fixed prefix, application/pdf/, and the extension in lower case,
    // so .JPG gives application/pdf/jpg.
    QCOMPARE(req.files[0].contentType, QByteArray("application/pdf/jpg"));
    QCOMPARE(req.files[0].data, QByteArray("jpeg-bytes"));
    QCOMPARE(req.files[1].fileName, QStringLiteral("plan.pdf"));
    QCOMPARE(req.files[1].contentType, QByteArray("application/pdf/pdf"));
    // Text parts come before every file part.
    QVERIFY(req.body.indexOf("name=\"empty\"") < req.body.indexOf("name=\"po_document[]\""));
}

void TestUtils::multipartHeaderKinds() {
    Fixture fx;
    fx.service.setJson("up", R"({"Response":{}})");
    MultipartUpload up;
    up.url = ServiceConfig::operationUrl("up");
    up.fields = {{"slab_id", "3"}};
    // This header kind must not put a second content type beside the multipart one. A value
    // without the boundary would leave the receiver unable to split the parts.
    up.header = UploadHeader::ContentType;
    QVERIFY(!uploadAndWait(fx.network, up).failed());
    TestService::Request req = fx.service.lastRequest("up");
    // Exactly one content type: the multipart one with its boundary.
    int contentTypes = 0;
    // header gives back a single value, so a duplicate would go unnoticed there. The raw list is
    // counted instead.
    for (const auto& h : req.headers)
        contentTypes += h.first.compare("content-type", Qt::CaseInsensitive) == 0;
    QCOMPARE(contentTypes, 1);
    QVERIFY(req.header("Content-Type").contains("boundary="));
    QVERIFY(req.header("Authorization").isEmpty());
    QCOMPARE(req.fields, up.fields); // no files: still multipart, text parts only
    QVERIFY(req.files.isEmpty());

    // The same upload goes out again with just the header kind changed, so a difference in the
    // headers comes from that alone.
    up.header = UploadHeader::Authorization;
    QVERIFY(!uploadAndWait(fx.network, up).failed());
    req = fx.service.lastRequest("up");
    QVERIFY(req.header("Authorization").startsWith("Bearer "));
    QVERIFY(req.header("Content-Type").contains("boundary="));
}

void TestUtils::multipartMatchesQtsWriter_data() {
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QStringList>("files"); // file names; each holds its own name as content
    QTest::addColumn<int>("mediaType");
    QTest::addColumn<int>("header");
    const auto ext = static_cast<int>(UploadMediaType::Extension);
    const auto type = static_cast<int>(UploadHeader::ContentType);
    const auto auth = static_cast<int>(UploadHeader::Authorization);
    QTest::newRow("text parts only") << Fields{{"slab_id", "3"}, {"empty", ""}} << QStringList{} << ext << type;
    QTest::newRow("one file, no text") << Fields{} << QStringList{"plan.pdf"} << ext << type;
    QTest::newRow("texts and files, bearer") << Fields{{"user_id", "98"}, {"list", R"([{"b":"1","a":"2"}])"}}
                                             << QStringList{"a.JPG", "b.pdf"} << ext << auth;
    // Quoting in one row: quotes in a field name, a backslash and quotes in a file name, a line
    // break in a value, which has to stay, and Devanagari text sent as UTF-8. Windows does not
    // allow such a file name, so the row needs a Unix file system.
    QTest::newRow("names to quote, lines and non-ASCII")
        << Fields{{R"(say "hi")", "line one\r\nline two"}, {"naam", "सह्याद्री & co"}}
        << QStringList{R"(back\slash "q".png)"} << ext << type;
    // One mixed-case file name goes through four more kinds. Where the kind yields no type, the
    // part is expected to carry no Content-Type line.
    for (auto [name, kind] : {std::pair{"octet-stream", UploadMediaType::Default},
                              {"pdf", UploadMediaType::Pdf},
                              {"no part type", UploadMediaType::None},
                              {"subtype", UploadMediaType::Subtype}})
        QTest::newRow(name) << Fields{{"id", "1"}} << QStringList{"doc.Mp4"} << static_cast<int>(kind) << type;
}

// The service reads what Qt's own multipart writer sends: the same parts, through that writer and through ours,
// reach it as the same bytes and headers but for the boundary.
void TestUtils::multipartMatchesQtsWriter() {
    QFETCH(Fields, fields);
    QFETCH(QStringList, files);
    QFETCH(int, mediaType);
    QFETCH(int, header);
    Fixture fx;
    fx.service.setJson("up", R"({"Response":{"error_code":"0"}})");
    MultipartUpload up;
    up.url = ServiceConfig::operationUrl("up");
    up.fields = fields;
    up.mediaType = static_cast<UploadMediaType>(mediaType);
    up.header = static_cast<UploadHeader>(header);
    for (const QString& name : files)
        up.files.append({QStringLiteral("document[]"), fx.makeFile(name, name.toUtf8())});

    // Qt's writer, given the parts as the upload path gave them to it before it wrote its own bytes.
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // Backslashes are doubled before quotes are escaped; in the other order, the backslash put
    // before a quote would be doubled too. A file called back\slash "q".png becomes "back\\slash
    // \"q\".png". Line breaks turn into spaces, since a raw one would end the header line.
    auto quoted = [](const QString& s) -> QByteArray {
        QByteArray v = s.toUtf8();
        v.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', ' ').replace('\n', ' ');
        return '"' + v + '"';
    };
    // Text parts are appended before file parts, the order the upload is expected to use. Another
    // order would change the bytes compared below.
    for (const auto& [key, value] : fields) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; name=" + quoted(key));
        part.setBody(value.toUtf8());
        multipart->append(part);
    }
    for (const UploadFile& f : up.files) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition",
                          "form-data; name=" + quoted(f.field) + "; filename=" + quoted(QFileInfo(f.path).fileName()));
        // The type comes from the function the upload path offers too, so this test does not judge
        // the type itself, just how it is written into the part.
        if (const QByteArray t = uploadMediaType(f.path, up.mediaType); !t.isEmpty())
            part.setRawHeader("Content-Type", t);
        QFile file(f.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The part takes the content as bytes, so the file may close at the end of each turn. A
        // body device would have to stay open until sending is done.
        part.setBody(file.readAll());
        multipart->append(part);
    }
    // A bare manager, so that nothing NetworkHandler sets up affects the reference request.
    QNetworkAccessManager manager;
    QNetworkRequest request(up.url);
    if (up.header == UploadHeader::Authorization)
        request.setRawHeader("Authorization", uploadAuthorizationValue());
    QNetworkReply* reply = manager.post(request, multipart);
    // The parts are read while the request is being sent, so they must outlive the post call. As a
    // child of the reply, multipart is deleted together with it.
    multipart->setParent(reply);
    // Connected before the event loop runs again, so the signal cannot be missed.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(kStateWaitMs));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    reply->deleteLater();
    // Read before our own upload, because lastRequest moves on with the next one.
    const TestService::Request theirs = fx.service.lastRequest("up");

    const HttpResponse r = uploadAndWait(fx.network, up);
    QVERIFY2(!r.failed(), qPrintable(r.error));
    const TestService::Request ours = fx.service.lastRequest("up");
    QCOMPARE(fx.service.count("up"), 2);

    // Both with the boundary put back to one word.
    auto boundaryOf = [](const TestService::Request& req) -> QByteArray {
        const QByteArray contentType = req.header("Content-Type");
        const QByteArray mark = "boundary=\"";
        const qsizetype at = contentType.indexOf(mark);
        if (at < 0 || !contentType.endsWith('"'))
            return {};
        return contentType.mid(at + mark.size(), contentType.size() - at - mark.size() - 1);
    };
    const QByteArray boundaryOurs = boundaryOf(ours);
    const QByteArray boundaryTheirs = boundaryOf(theirs);
    QVERIFY2(!boundaryOurs.isEmpty(), ours.header("Content-Type").constData());
    QVERIFY2(!boundaryTheirs.isEmpty(), theirs.header("Content-Type").constData());
    // v is a copy because replace works in place and the recorded requests are needed again below.
    auto unbound = [](QByteArray v, const QByteArray& boundary) { return v.replace(boundary, "BOUNDARY"); };
    QCOMPARE(unbound(ours.header("Content-Type"), boundaryOurs),
             unbound(theirs.header("Content-Type"), boundaryTheirs));
    QCOMPARE(unbound(ours.body, boundaryOurs), unbound(theirs.body, boundaryTheirs));
    // Shows that the replacement took place: a multipart body opens with two dashes and its
    // boundary.
    QVERIFY(unbound(theirs.body, boundaryTheirs).startsWith("--BOUNDARY\r\n"));
    auto headerNames = [](const TestService::Request& req) {
        // Lower case and sorted, since header names ignore case and their order is not compared.
        // Repeats stay in the list, so a doubled header would still show.
        QList<QByteArray> names;
        for (const auto& h : req.headers)
            names.append(h.first.toLower());
        std::sort(names.begin(), names.end());
        return names;
    };
    QCOMPARE(headerNames(ours), headerNames(theirs));
    // Content-Length can only agree if both boundaries are equally long, because the body repeats
    // its boundary before each part and once more at the end.
    for (const QByteArray name : {"MIME-Version", "Authorization", "Content-Length"})
        QCOMPARE(ours.header(name), theirs.header(name));
    // The boundary keeps the writer's form: its prefix and length.
    QCOMPARE(boundaryOurs.size(), boundaryTheirs.size());
    QCOMPARE(boundaryOurs.left(15), boundaryTheirs.left(15));
}

void TestUtils::multipartWithUnreadableFileSendsNothing() {
    Fixture fx;
    fx.service.setJson("up", R"({"Response":{}})");
    MultipartUpload up;
    up.url = ServiceConfig::operationUrl("up");
    // A path in the fixture's folder at which no file was made, so it cannot be opened.
    up.files = {{"labreport", fx.dir.filePath(QStringLiteral("gone.pdf"))}};
    const HttpResponse r = uploadAndWait(fx.network, up);
    QVERIFY(r.failed());
    // The failure has to come before anything is sent; a request without its document might
    // otherwise be taken as complete.
    QCOMPARE(fx.service.count("up"), 0);
}

void TestUtils::extensionsAndVideos_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("video");
    QTest::newRow("several dots") << "/tmp/a.b.PNG"
                                  << "png" << false;
    // Without a dot the whole name counts as the extension, in lower case.
    QTest::newRow("no dot") << "/tmp/README"
                            << "readme" << false;
    QTest::newRow("mp4") << "/x/clip.mp4"
                         << "mp4" << true;
    QTest::newRow("MP4 any case") << "/x/clip.MP4"
                                  << "mp4" << true;
    // The extension alone decides, so mp4 elsewhere in the name does not make a picture a video.
    QTest::newRow("mp4 in the name only") << "/x/mp4.jpg"
                                          << "jpg" << false;
}

void TestUtils::extensionsAndVideos() {
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QFETCH(bool, video);
    QCOMPARE(fileExtension(path), extension);
    QCOMPARE(isVideoFile(path), video);
    QCOMPARE(uploadMediaType(path, UploadMediaType::Extension), "application/pdf/" + extension.toUtf8());
    QCOMPARE(uploadMediaType(path, UploadMediaType::Default), QByteArray("application/octet-stream"));
}

void TestUtils::removeTempFileSendsTheNameAndIgnoresFailure() {
    Fixture fx;
    // Both a status of 500 and a body that is not JSON would be errors for an ordinary operation;
    // here neither may surface.
    fx.service.setJson("delet-temp-file", "not json", 500);
    // The RemoveTempFile object is a temporary and gone at the end of this statement. The request
    // survives because its context is the network handler. An empty name is posted like any other.
    RemoveTempFile(fx.network).removeRecentTempFile(QString());
    // The call returns before the request has arrived, so the count is polled.
    QTRY_COMPARE(fx.service.count("delet-temp-file"), 1);
    QCOMPARE(fx.service.lastRequest("delet-temp-file").fields,
             (Fields{{QStringLiteral("temporary_file_name"), QString()}}));
    // An unreachable host is swallowed as well.
    qputenv("KELMAREN_SERVICE_URL", "http://127.0.0.1:1");
    // Nothing is compared after this call: it passes by returning without an exception or a crash.
    RemoveTempFile(fx.network).removeRecentTempFile(QStringLiteral("tmp_1.pdf"));
}

void TestUtils::recordsReadStrictly_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    // The smallest body that reads. required has to be there, but an empty text is enough.
    QTest::newRow("minimal") << QByteArray(R"({"Response":{"required":""}})") << true;
    QTest::newRow("number where text belongs") << QByteArray(R"({"Response":{"required":"","name":5}})") << false;
    // null does not satisfy a required text, although the list row below takes it as empty.
    QTest::newRow("null required") << QByteArray(R"({"Response":{"required":null}})") << false;
    QTest::newRow("object where list belongs") << QByteArray(R"({"Response":{"required":"","tags":{}}})") << false;
    QTest::newRow("number in text list") << QByteArray(R"({"Response":{"required":"","tags":[1]}})") << false;
    QTest::newRow("null list is empty") << QByteArray(R"({"Response":{"required":""},"items":null})") << true;
    QTest::newRow("text where object belongs") << QByteArray(R"({"Response":{"required":""},"extra":"x"})") << false;
    // The body ends with its values already given and just the closing braces gone, so a reader
    // that stopped once it had what it needed would wrongly accept it.
    QTest::newRow("truncated") << QByteArray(R"({"Response":{"required":"")") << false;
}

void TestUtils::recordsReadStrictly() {
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    // Cleared by ParseError alone; an exception of another type is not taken for a refused body.
    bool parsed = true;
    try {
        (void)outerFromJson(json);
    } catch (const ParseError&) {
        parsed = false;
    }
    QCOMPARE(parsed, ok);
}

void TestUtils::recordsKeepAbsentNullAndEmptyApart() {
    const Outer o = outerFromJson(
        QByteArray(R"({"Response":{"required":"r","code":"","name":null},"items":[{"required":"a","code":null}]})"));
    // Three cases side by side: an empty text is present, a null one read with textOrEmpty becomes
    // an empty string, and a null one in a Text is absent.
    QCOMPARE(o.Response.code, Text(QString()));
    QCOMPARE(o.Response.name, QString());
    QCOMPARE(o.items.size(), 1);
    QCOMPARE(o.items[0].code, Text());
    QVERIFY(!o.extra.has_value());
    QVERIFY(o.Response.tags.isEmpty());

    // A zero date is a present, empty text; so is any empty or null string put in a text: only reset() and nullopt
    // make one absent.
    QVERIFY(parseBody<Inner>(R"({"required":"r","code":"0000-00-00"})").code.has_value());
    // QString() is a null string in Qt. Put in a Text it has to be present and empty, and no
    // longer null.
    Text t = QString();
    QVERIFY(t.has_value() && t->isEmpty() && !t->isNull());
    QCOMPARE_NE(t, Text());
    QCOMPARE_NE(Text(), QString());
    t.reset();
    QVERIFY(!t && t == std::nullopt);
    // Assigning an optional keeps the optional's own state: one that holds a null string is
    // present, an empty one is absent.
    t = std::optional<QString>(QString());
    QVERIFY(t.has_value());
    t = std::optional<QString>();
    QVERIFY(!t.has_value());
    t.emplace();
    QVERIFY(t.has_value());
    // In the other direction, an absent Text converts to nullopt and not to an optional holding an
    // empty string.
    QVERIFY(!std::optional<QString>(Text()).has_value());
}

void TestUtils::largeRecordsFindTheirKeys_data() {
    // Objects of many keys are looked up through a table of their keys; it must agree with a scan of the object.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Text>("code");
    // Makes the keys k0, k1 and so on, each with an object that has a code of its own. A search
    // that strayed below the top level would come back with "inner".
    auto filler = [](int keys) {
        QByteArray out;
        for (int i = 0; i < keys; ++i)
            out += "\"k" + QByteArray::number(i) + "\":{\"code\":\"inner\"},";
        return out;
    };
    // required is put last, which is why the members handed in have to end with a comma.
    auto object = [](const QByteArray& members) -> QByteArray { return "{" + members + "\"required\":\"r\"}"; };
    QTest::newRow("small") << object(R"("code":"a",)") << Text(QStringLiteral("a"));
    QTest::newRow("large, key first") << object(R"("code":"a",)" + filler(20)) << Text(QStringLiteral("a"));
    QTest::newRow("large, key last") << object(filler(20) + R"("code":"a",)") << Text(QStringLiteral("a"));
    QTest::newRow("large, absent; nested keys are not its own") << object(filler(20)) << Text();
    QTest::newRow("large, repeated: the last counts")
        << object(R"("code":"a",)" + filler(20) + R"("code":"b",)") << Text(QStringLiteral("b"));
    QTest::newRow("large, repeated: null last") << object(R"("code":"a",)" + filler(20) + R"("code":null,)") << Text();
    QTest::newRow("large, repeated through an escape")
        << object(R"("code":"a",)" + filler(20) + R"("\u0063ode":"b",)") << Text(QStringLiteral("b"));
    QTest::newRow("large, escaped key") << object(filler(20) + R"("co\u0064e":"e",)") << Text(QStringLiteral("e"));
    // A shorter name, a trailing space and another case are three different keys, and none may be
    // taken for code.
    QTest::newRow("large, near names") << object(R"("cod":"x","code ":"y","Code":"z",)" + filler(20)) << Text();
    // 300 filler keys, code twice and required make 303 members. Past the size of the table, the
    // last repeat still has to win.
    QTest::newRow("larger than the table")
        << object(filler(300) + R"("code":"a","code":"c",)") << Text(QStringLiteral("c"));
}

void TestUtils::largeRecordsFindTheirKeys() {
    QFETCH(QByteArray, json);
    QFETCH(Text, code);
    const Inner read = parseBody<Inner>(json);
    QCOMPARE(read.code, code);
    // required closes each of these objects, so its value shows that the lookup also reaches the
    // end.
    QCOMPARE(read.required, QStringLiteral("r"));
    QVERIFY(read.tags.isEmpty());
}

void TestUtils::listEntriesReadAsAlone_data() {
    // Entries of a list find their keys where the entry before found them when they have its keys in its order; any
    // other entry must still read as it reads alone.
    QTest::addColumn<QByteArrayList>("entries");
    // Holds the keys both record types ask for. Inner passes over kind, a and b, while Either
    // passes over code and name.
    const QByteArray plain = R"({"code":"c","kind":"a","a":"1","b":"2","required":"r","name":"n"})";
    // Each variation departs from plain in its own way. required differs in each, so a value
    // picked up from a neighbouring entry shows at once.
    const QByteArrayList kinds = {
        plain,
        R"({"name":"n2","required":"r2","b":"2","a":"1","kind":"a","code":"c2"})",      // the same keys, other order
        R"({"code":"c3","kind":"b","a":"1","b":"2","required":"r3","name":"n3"})",      // the same keys, other asks
        R"({"code":"c4","kind":"a","a":"1","b":"2","required":"r4"})",                  // one key fewer
        R"({"code":"c5","kind":"a","a":"1","b":"2","required":"r5","name":"n","x":1})", // one more
        R"({"cod":"c6","kind":"a","a":"1","b":"2","required":"r6","name":"n6"})",       // one other
        R"({"c\u006fde":"c7","kind":"a","a":"1","b":"2","required":"r7","name":"n7"})", // an escaped key
        R"({"code":"c8","kind":"a","a":"1","b":"2","required":"r8","name":"n8","code":"last"})", // a repeat
        R"({"code":null,"kind":null,"a":null,"b":"2","required":"r9","name":null})",
    };
    QTest::newRow("one shape") << QByteArrayList{plain, plain, plain};
    // Starts at 1 because entry 0 is plain itself. The pattern places the variation after a
    // matching entry and after itself, and has plain follow it, so remembered positions are tried
    // in each direction.
    for (int k = 1; k < kinds.size(); ++k)
        QTest::newRow(qPrintable(QStringLiteral("between entries of one shape: %1").arg(k)))
            << QByteArrayList{plain, plain, kinds.at(k), plain, kinds.at(k), kinds.at(k), plain};
    // Left open on purpose: the row below adds code as the last key, after 121 others, and then
    // closes the object.
    QByteArray many = R"({"required":"m")";
    for (int i = 0; i < 120; ++i)
        many += ",\"k" + QByteArray::number(i) + "\":0";
    QTest::newRow("more keys than a shape keeps") << QByteArrayList{plain, many + R"(,"code":"m"})", plain, plain};
    QByteArrayList shared; // long enough to be read on several threads
    // Picks entries 5, 42, 79, 116, 153 and so on, 81 of the 3000. With nine kinds, the index
    // modulo 9 gives 5, 6, 7, 8, 0, so the variations take turns among long runs of plain entries.
    for (int i = 0; i < 3000; ++i)
        shared << (i % 37 == 5 ? kinds.at(i % kinds.size()) : plain);
    QTest::newRow("a long list") << shared;
}

void TestUtils::listEntriesReadAsAlone() {
    QFETCH(QByteArrayList, entries);
    const QByteArray list = "{\"items\":[" + entries.join(',') + "]}";
    // The same bytes are read as two record types. Either makes it harder, as it may ask for other
    // keys from one entry to the next.
    const QList<Inner> inner = parseBody<ListOf<Inner>>(list).items;
    const QList<Either> either = parseBody<ListOf<Either>>(list).items;
    QCOMPARE(inner.size(), entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // An entry parsed alone is the reference. Comparing the JSON text keeps an absent text,
        // written as null, apart from an empty one.
        QCOMPARE(toJson(inner.at(i)), toJson(parseBody<Inner>(entries.at(i))));
        QCOMPARE(toJson(either.at(i)), toJson(parseBody<Either>(entries.at(i))));
    }
}

void TestUtils::repeatedShortTextsReadAsSent() {
    // Short texts that repeat share one string; texts that meet in the same place of the threads' memory, empty
    // ones, ones at and past the shared length and texts changed after reading must all stay what was sent.
    QStringList sent;
    for (int i = 0; i < 3000; ++i) {
        switch (i % 6) {
        case 0:
            // i is a multiple of 6 here, so a number comes round again only after 2100 entries:
            // entries 0 and 2100 both give t0, far apart in the list.
            sent << QStringLiteral("t") + QString::number(i % 700);
            break;
        case 1:
            // One text repeated in every sixth entry, the plainest case of sharing.
            sent << QStringLiteral("Enquiry");
            break;
        case 2:
            sent << QString();
            break;
        case 3:
            // 24 and, in the next case, 25 characters stand on either side of the length up to
            // which texts are shared.
            sent << QString(24, QChar(u'a' + i % 3));
            break;
        case 4:
            sent << QString(25, QChar(u'a' + i % 3));
            break;
        default:
            // Five texts outside ASCII, ₹ 0 to ₹ 4, each coming back every 30 entries.
            sent << QStringLiteral("₹ ") + QString::number(i % 5);
            break;
        }
    }
    QByteArray json = R"({"Response":{"required":""},"items":[)";
    for (int i = 0; i < sent.size(); ++i)
        json += (i ? "," : "") + QByteArray(R"({"required":"x","code":")") + sent.at(i).toUtf8() + "\"}";
    json += "]}";
    Outer read = outerFromJson(json);
    QCOMPARE(read.items.size(), sent.size());
    for (int i = 0; i < sent.size(); ++i)
        QCOMPARE(read.items.at(i).code.value_or(QStringLiteral("-")), sent.at(i));
    // Entries 1 and 7 both hold Enquiry, as 1 and 7 leave 1 when divided by 6. Changing one must
    // leave the other as sent, and a later parse too, even where they began as one shared string.
    read.items[1].code->append(u'!');
    QCOMPARE(*read.items.at(7).code, QStringLiteral("Enquiry"));
    QCOMPARE(*outerFromJson(json).items.at(1).code, QStringLiteral("Enquiry"));
}

void TestUtils::recordsWriteInTheirOrder() {
    Inner i;
    // A quote, a backslash and a line break have to be escaped in JSON; the ₹ in name is written
    // as it is.
    i.code = QStringLiteral("a\"b\\c\n");
    i.name = QStringLiteral("₹");
    i.required = QStringLiteral("z");
    i.tags = {QStringLiteral("x")};
    const QString expected = QString::fromUtf8(R"({"code":"a\"b\\c\n","name":"₹","required":"z","tags":["x"]})");
    QCOMPARE(toJson(i), expected);
    // In a default Inner the absent Text is written as null, the plain strings as empty and the
    // list as an empty array, so no key is left out.
    Inner absent;
    const QString expectedList = QString::fromUtf8(R"([{"code":null,"name":"","required":"","tags":[]}])");
    QCOMPARE(toJson(QList<Inner>{absent}), expectedList);
    // What is written reads back the same.
    const Inner back = fromJson<Inner>(QJsonDocument::fromJson(toJson(i).toUtf8()).object());
    QCOMPARE(back.code, i.code);
    QCOMPARE(back.tags, i.tags);
    // A lone surrogate has no UTF-8 form; written as an escape, it survives the trip.
    Inner lone;
    // D800 is a high surrogate with x after it, and DC00 a low one with no partner before it, so
    // neither forms a pair. The emoji at the end is a proper pair and has to come through beside
    // them.
    lone.code = QString(QString(QChar(0xD800)) + u'x' + QChar(0xDC00) + QStringLiteral("\U0001F600"));
    const QString written = toJson(lone);
    QVERIFY(written.startsWith(QStringLiteral(R"({"code":"\ud800x\udc00)")));
    QCOMPARE(parseBody<Inner>(written.toUtf8()).code, lone.code);
}

void TestUtils::listRules_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("sizes"); // strict/sparse/names, "fails" when the parse fails
    QTest::newRow("all absent") << QByteArray("{}") << "0/0/0";
    QTest::newRow("null fails") << QByteArray(R"({"strict":null})") << "fails";
    QTest::newRow("null is empty by default") << QByteArray(R"({"sparse":null})") << "0/0/0";
    QTest::newRow("null text list fails") << QByteArray(R"({"names":null})") << "fails";
    // Two of the three sparse entries and one of the two names are null, which leaves 0/1/1.
    QTest::newRow("null entries dropped")
        << QByteArray(R"({"sparse":[null,{"required":"a"},null],"names":[null,"x"]})") << "0/1/1";
    QTest::newRow("null entry fails by default") << QByteArray(R"({"strict":[null]})") << "fails";
    QTest::newRow("other entries still judged") << QByteArray(R"({"sparse":[null,"x"]})") << "fails";
    // An empty object is not null, so it is read as an Inner and fails for want of required.
    QTest::newRow("entries still read strictly") << QByteArray(R"({"sparse":[{}]})") << "fails";
    // After the first null come 600 entries that alternate between object and null, so 300 of 601
    // remain. names keeps 1000 of its 1001 in the same way.
    QByteArray sparse = "[null";
    for (int i = 0; i < 600; ++i)
        sparse += i % 2 ? ",null" : R"(,{"required":"a"})";
    QByteArray names = "[null";
    for (int i = 0; i < 1000; ++i)
        names += ",\"n\"";
    QTest::newRow("long lists drop their nulls")
        << QByteArray(R"({"sparse":)" + sparse + R"(],"names":)" + names + "]}") << "0/300/1000";
}

// A list long enough to be read on several threads: entries in their order, lists inside entries whole, and a
// failure that is always the one of the first bad entry.
void TestUtils::longListsReadAsShortOnes_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected"); // "required:tags" of each item, or the parse error
    // Builds a reply together with the text expected from it. odd may replace entry i by returning
    // bytes, but the expected text takes no account of that, so callers that plant a bad entry use
    // only the first half and give the error message themselves.
    const auto body = [](int n, const std::function<QByteArray(int)>& odd) {
        QByteArray items;
        QStringList shown;
        for (int i = 0; i < n; ++i) {
            // Entries 0, 700, 1400, 2100 and 2800 carry 300 tags and the others 0 to 2, so equal
            // numbers of entries are not equal amounts of work.
            const int tags = i % 700 == 0 ? 300 : i % 3;
            QByteArray entry = odd(i);
            if (entry.isEmpty()) {
                QByteArray list;
                for (int t = 0; t < tags; ++t)
                    list += (t ? ",\"t" : "\"t") + QByteArray::number(t) + '"';
                entry = R"({"required":"r)" + QByteArray::number(i) + R"(","tags":[)" + list + "]}";
            }
            items += (i ? "," : "") + entry;
            shown << QStringLiteral("r%1:%2").arg(i).arg(tags);
        }
        return std::pair{QByteArray(R"({"Response":{"required":""},"items":[)" + items + "]}"), shown.join(u',')};
    };
    const auto plain = [](int) { return QByteArray(); };
    // Ten entries and 3000 are held to the same result, so sharing out the long list must not show
    // in what is read.
    for (const int n : {10, 3000}) {
        const auto [json, shown] = body(n, plain);
        QTest::newRow(qPrintable(QStringLiteral("%1 entries").arg(n))) << json << shown;
    }
    // Entry 1200 lacks required and entry 2900 has a number as its name. A thread may well meet
    // the later one first, yet the message has to be the one for entry 1200.
    QTest::newRow("two bad entries") << body(3000,
                                             [](int i) {
                                                 if (i == 1200)
                                                     return QByteArray(R"({"name":"no required"})");
                                                 return i == 2900 ? QByteArray(R"({"required":"","name":5})")
                                                                  : QByteArray();
                                             })
                                            .first
                                     << QStringLiteral("missing key \"required\"");
    // An entry that is a text and not an object is reported under the name of the list, as there
    // is no key inside it to name.
    QTest::newRow("an entry of the wrong kind")
        << body(3000, [](int i) { return i == 2000 ? QByteArray(R"("x")") : QByteArray(); }).first
        << QStringLiteral("\"items\" is not a list of objects");
}

void TestUtils::longListsReadAsShortOnes() {
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    // Several times: the threads that share a list out finish in a different order each time.
    for (int run = 0; run < 5; ++run) {
        QString got;
        // Success and failure both end up as one string, so a single comparison serves both kinds
        // of row.
        try {
            const Outer o = outerFromJson(json);
            QStringList shown;
            // The required text shows that the entries kept their order, and the tag count that
            // the inner list came whole.
            for (const Inner& item : o.items)
                shown << item.required + u':' + QString::number(item.tags.size());
            got = shown.join(u',');
        } catch (const ParseError& e) {
            got = e.message();
        }
        QCOMPARE(got, expected);
    }
}

void TestUtils::listRules() {
    QFETCH(QByteArray, json);
    QFETCH(QString, sizes);
    try {
        const Lists l = parseBody<Lists>(json);
        // If a row that ought to fail parses after all, its sizes are compared with the word
        // "fails" and cannot match, so a missing error is caught here.
        QCOMPARE(QStringLiteral("%1/%2/%3").arg(l.strict.size()).arg(l.sparse.size()).arg(l.names.size()), sizes);
    } catch (const ParseError&) {
        QCOMPARE(sizes, QStringLiteral("fails"));
    }
}

void TestUtils::parserAgreesWithQJsonDocument_data() {
    QTest::addColumn<QByteArray>("json");
    const QByteArray bom("\xEF\xBB\xBF");
    // sizeof counts the closing zero of the literal, hence the minus 1. Built from the pointer
    // alone, the array would end at the zero byte inside the text.
    const auto withNul = [](const auto& text) { return QByteArray(text, sizeof text - 1); };
    // The object counts as the first level: nested(3) gives {"a":[[]]}, one object and two arrays.
    const auto nested = [](int depth) -> QByteArray {
        return QByteArray("{\"a\":") + QByteArray(depth - 1, '[') + QByteArray(depth - 1, ']') + '}';
    };
    // The rows name no expected result. The question is whether two readers agree, so input that
    // both refuse is as useful as input that both accept.
    const struct {
        const char* name;
        QByteArray json;
    } rows[] = {
        {"nested", R"({"a":{"b":[1,2,{"c":null}],"d":[]},"e":{}})"},
        {"spaces around", " \t\r\n{ \"a\" : [ 1 , 2 ] } \n"},
        {"byte order mark", bom + "{}"},
        {"two byte order marks", bom + bom + "{}"},
        {"form feed is no space", "\f{}"},
        {"garbage after", "{}x"},
        {"trailing comma", R"({"a":1,})"},
        {"trailing comma in a list", R"({"a":[1,]})"},
        {"missing colon", R"({"a" 1})"},
        {"missing comma", R"({"a":1 "b":2})"},
        {"a list", "[1]"},
        {"a text", "\"x\""},
        {"a number", "1"},
        {"empty", ""},
        {"unterminated", R"({"a":)"},
        {"unterminated text", R"({"a":"b)"},
        {"unterminated escape", "{\"a\":\"\\"},
        {"leading zero", R"({"a":01})"},
        {"minus zero", R"({"a":-0,"b":-0.0})"},
        {"lenient fractions", R"({"a":1.,"b":.5,"c":-.5,"d":1.e5})"},
        {"plus sign", R"({"a":+1})"},
        {"exponent without digits", R"({"a":1e})"},
        {"too large", R"({"a":1e400})"},
        {"too small", R"({"a":1e-400})"},
        {"smallest subnormal", R"({"a":4.9e-324})"},
        {"large integers",
         R"({"a":12345678901234567890,"b":9223372036854775807,"c":9223372036854775808,"d":-9223372036854775808,"e":-9223372036854775809})"},
        {"hexadecimal", R"({"a":0x1})"},
        {"literals", R"({"t":true,"f":false,"n":null})"},
        {"cut literal", R"({"a":tru})"},
        {"capital literal", R"({"a":True})"},
        {"known escapes", R"({"a":"\"\\\/\b\f\n\r\t"})"},
        {"unicode escapes", R"({"a":"\u20b9\ud83d\ude00","b":"\u0000"})"},
        {"lone surrogates", R"({"a":"\ud800","b":"\udc00x","c":"\ud800\ud800"})"},
        {"short unicode escape", R"({"a":"\u12"})"},
        {"hex digits missing", R"({"a":"\uzzzz"})"},
        {"unknown escape", R"({"a":"\x\a\'"})"},
        {"escaped control character", "{\"a\":\"\\\x01\"}"},
        {"escaped byte above ASCII", "{\"a\":\"\\\xff\"}"},
        {"escape before a two-byte sequence", "{\"a\":\"\\\xc3\xa9\"}"},
        {"raw control characters", withNul("{\"a\":\"\t\x01\x7f\0\"}")},
        {"multi-byte texts", "{\"a\":\"\xe2\x82\xb9 \xf0\x9f\x98\x80 \xef\xbf\xbf\"}"},
        {"invalid byte", "{\"a\":\"\xff\"}"},
        {"overlong form", "{\"a\":\"\xc0\x80\"}"},
        {"encoded surrogate", "{\"a\":\"\xed\xa0\x80\"}"},
        {"above U+10FFFF", "{\"a\":\"\xf4\x90\x80\x80\"}"},
        {"cut sequence", "{\"a\":\"\xe2\x82\"}"},
        {"invalid byte after the object", "{}\xff"},
        {"byte order mark inside a text", "{\"a\":\"x" + bom + "\",\"b\":\"\\n" + bom + "\"}"},
        {"byte order mark opening a text", "{\"a\":\"" + bom + "x\"}"},
        {"repeated key", R"({"a":1,"b":0,"a":2})"},
        {"repeated key through an escape", R"({"a":1,"\u0061":2})"},
        {"repeated key of another kind", R"({"a":{"x":1},"a":"s"})"},
        {"empty key", R"({"":1})"},
        {"nul in a key", withNul("{\"a\0b\":1}")},
        {"nesting at the limit", nested(ParsedJson::kMaxDepth)},
        {"nesting beyond the limit", nested(ParsedJson::kMaxDepth + 1)},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.json;
    // Texts are scanned eight bytes at a time: what ends the plain run at each place of a block, and a text cut
    // short after a long plain run.
    const struct {
        const char* name;
        // The quote stop closes the text and opens a second one under b, so the quote added at the
        // end still has something to close.
        QByteArray stop;
    } stops[] = {
        {"quote", "\",\"b\":\""}, {"escape", "\\n"}, {"two-byte sequence", "\xc3\xa9"}, {"invalid byte", "\xff"}};
    // Four stops after 0 to 9 plain bytes make 40 rows, so the stop falls at each place of the
    // first block and at the start of the next. The 11 bytes after it begin a new plain run longer
    // than a block.
    for (const auto& stop : stops)
        for (int plain = 0; plain <= 9; ++plain)
            QTest::addRow("%s after %d plain bytes", stop.name, plain)
                << "{\"a\":\"" + QByteArray(plain, 'x') + stop.stop + QByteArray(11, 'y') + "\"}";
    // 7, 12 and 17 plain bytes: just short of one block, between one and two, and just past two.
    for (int plain = 7; plain <= 17; plain += 5)
        QTest::addRow("text cut after %d plain bytes", plain) << "{\"a\":\"" + QByteArray(plain, 'x');
}

void TestUtils::parserAgreesWithQJsonDocument() {
    QFETCH(QByteArray, json);
    // An empty string means that both readers agree; otherwise the text becomes the failure
    // message.
    const QString difference = json_differential::difference(json);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestUtils::valuesAsQJsonValue() {
    const Any a = parseBody<Any>(R"({"any":{"b":[1.5,"x",null,true]},"number":-0.0})");
    QCOMPARE(a.any, QJsonValue(QJsonObject{{"b", QJsonArray{1.5, "x", QJsonValue(), true}}}));
    // A missing key reads as undefined, which is not the same as a JSON null.
    QVERIFY(a.none.isUndefined());
    // Negative zero loses its sign and its decimal part on the way to text.
    QCOMPARE(a.number, Text(QStringLiteral("0")));
    QVERIFY(toJson(a).startsWith(QStringLiteral(R"({"any":{"b":[1.5,"x",null,true]},"number":"0",)")));

    // Any value through its text form; null is absent.
    const Any t = parseBody<Any>(R"({"t0":"12.50","t1":1250.5,"t2":true,"t3":null,"t4":[1,"a"]})");
    QCOMPARE(t.asText[0], Text("12.50"));
    QCOMPARE(t.asText[1], Text("1250.5"));
    QCOMPARE(t.asText[2], Text("true"));
    QCOMPARE(t.asText[3], Text());
    // An array becomes compact JSON text. From then on it is a text, so writing it out again below
    // escapes its quotes and does not bring the array back.
    QCOMPARE(t.asText[4], Text(R"([1,"a"])"));
    const QString written = QStringLiteral("\"t0\":\"12.50\",\"t1\":\"1250.5\",\"t2\":\"true\",\"t3\":null,"
                                           "\"t4\":\"[1,\\\"a\\\"]\"}");
    QVERIFY(toJson(t).endsWith(written));
}

void TestUtils::messageSuccess_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("code");
    QTest::newRow("success") << QByteArray(R"({"Response":{"error_code":"0","msg":"Done"}})") << true << "0";
    // A missing code does not fail the reply, so callers have to tell an absent code from "0"
    // themselves.
    QTest::newRow("absent code") << QByteArray(R"({"Response":{"msg":"?"}})") << true << "";
    // The code has to be a text: a 0 without quotes is of the wrong kind and fails the reply.
    QTest::newRow("numeric code fails") << QByteArray(R"({"Response":{"error_code":0}})") << false << "";
    QTest::newRow("Response not an object") << QByteArray(R"({"Response":"x"})") << false << "";
    QTest::newRow("no Response") << QByteArray(R"({})") << false << "";
}

void TestUtils::messageSuccess() {
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(QString, code);
    try {
        const MessageSuccess m = messageSuccessFromJson(json);
        // Reached when parsing did not throw, while the catch block checks the opposite, so a row
        // fails whichever way the outcome is wrong.
        QVERIFY(ok);
        QCOMPARE(m.Response.error_code.value_or(QString()), code);
    } catch (const ParseError&) {
        QVERIFY(!ok);
    }
}

void TestUtils::money_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("withSymbol");
    QTest::addColumn<QString>("without");
    QTest::addColumn<QString>("rs");
    QTest::newRow("0") << 0.0 << "₹ 0.00"
                       << "0.00"
                       << "Rs 0.00";
    QTest::newRow("999") << 999.0 << "₹ 999.00"
                         << "999.00"
                         << "Rs 999.00";
    QTest::newRow("12345") << 12345.0 << "₹ 12,345.00"
                           << "12,345.00"
                           << "Rs 12,345.00";
    // Indian grouping takes three digits at the right and then pairs: 100000 becomes 1,00,000 and,
    // further down, 123456789012 becomes 1,23,45,67,89,012.
    QTest::newRow("100000") << 100000.0 << "₹ 1,00,000.00"
                            << "1,00,000.00"
                            << "Rs 1,00,000.00";
    QTest::newRow("1234567.5") << 1234567.5 << "₹ 12,34,567.50"
                               << "12,34,567.50"
                               << "Rs 12,34,567.50";
    QTest::newRow("5000000") << 5000000.0 << "₹ 50,00,000.00"
                             << "50,00,000.00"
                             << "Rs 50,00,000.00";
    // The minus stands before the symbol and not between the symbol and the number.
    QTest::newRow("-2500") << -2500.0 << "-₹ 2,500.00"
                           << "-2,500.00"
                           << "-Rs 2,500.00";
    QTest::newRow("-1234567.891") << -1234567.891 << "-₹ 12,34,567.89"
                                  << "-12,34,567.89"
                                  << "-Rs 12,34,567.89";
    // Rounding has to come before grouping: 999.995 first becomes 1000.00, and only then is it
    // known that a comma is needed.
    QTest::newRow("999.995 rounds up a group") << 999.995 << "₹ 1,000.00"
                                               << "1,000.00"
                                               << "Rs 1,000.00";
    // The sign is judged after rounding; -0.001 is zero at two places and must not print as minus
    // zero.
    QTest::newRow("-0.001 shows no minus") << -0.001 << "₹ 0.00"
                                           << "0.00"
                                           << "Rs 0.00";
    QTest::newRow("NaN shows 0") << qQNaN() << "₹ 0.00"
                                 << "0.00"
                                 << "Rs 0.00";
    QTest::newRow("large") << 123456789012.0 << "₹ 1,23,45,67,89,012.00"
                           << "1,23,45,67,89,012.00"
                           << "Rs 1,23,45,67,89,012.00";
    // This is 2^53 - 1, the largest whole number that is still shown.
    QTest::newRow("below 2^53 shows itself") << 9007199254740991.0 << "₹ 9,00,71,99,25,47,40,991.00"
                                             << "9,00,71,99,25,47,40,991.00"
                                             << "Rs 9,00,71,99,25,47,40,991.00";
    // From 2^53 on the last digits may be made up: such a number counts as none.
    QTest::newRow("beyond 2^53 shows 0") << 1e20 << "₹ 0.00"
                                         << "0.00"
                                         << "Rs 0.00";
    QTest::newRow("1e308 shows 0") << 1e308 << "₹ 0.00"
                                   << "0.00"
                                   << "Rs 0.00";
    // The double nearest to 2.675 lies slightly below it, so rounding the stored value would give
    // 2.67. The result has to follow the decimal digits as written.
    QTest::newRow("2.675 halves away") << 2.675 << "₹ 2.68"
                                       << "2.68"
                                       << "Rs 2.68";
    QTest::newRow("-99999.995 rounds into a group") << -99999.995 << "-₹ 1,00,000.00"
                                                    << "-1,00,000.00"
                                                    << "-Rs 1,00,000.00";
}

void TestUtils::money() {
    QFETCH(double, amount);
    QFETCH(QString, withSymbol);
    QFETCH(QString, without);
    QFETCH(QString, rs);
    QCOMPARE(currencyFormat(amount), withSymbol);
    QCOMPARE(currencyFormatWothoutSymbol(amount), without);
    QCOMPARE(formatToIndianStandard(amount), rs);
}

void TestUtils::decimals_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.675 half away") << 2.675 << 2 << "2.68";
    QTest::newRow("1.005 half away") << 1.005 << 2 << "1.01";
    // 0.125, and 46.25 two rows down, are exact in binary and therefore true halves. Rounding half
    // to even would give 0.12 and 46.2; here halves move away from zero, for negative values too.
    QTest::newRow("0.125") << 0.125 << 2 << "0.13";
    QTest::newRow("-0.125") << -0.125 << 2 << "-0.13";
    QTest::newRow("46.25 one place") << 46.25 << 1 << "46.3";
    // The carry runs through the whole number: 9.96 to one place gains a digit and becomes 10.0.
    QTest::newRow("9.96 carries") << 9.96 << 1 << "10.0";
    QTest::newRow("whole") << 150000.0 << 2 << "150000.00";
    // With no places the dot goes as well. 2.5 is again an exact half, which half to even would
    // turn into 2.
    QTest::newRow("none") << 2.5 << 0 << "3";
    // Infinity has no digits to print, so it appears as zero with the places asked for.
    QTest::newRow("inf") << qInf() << 2 << "0.00";
}

void TestUtils::decimals() {
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(QString, text);
    QCOMPARE(fixedDecimals(value, places), text);
    // These three do not depend on the row. A whole number keeps one decimal place, and 0.1 + 0.2
    // prints all the digits needed to tell it from 0.3.
    QCOMPARE(shortestNumberText(50.0), QStringLiteral("50.0"));
    QCOMPARE(shortestNumberText(8.4), QStringLiteral("8.4"));
    QCOMPARE(shortestNumberText(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
}

void TestUtils::amountFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << "1234"
                           << "1234";
    // Surplus decimals are cut and not rounded: 12.345 keeps 12.34.
    QTest::newRow("two decimals") << "12.345"
                                  << "12.34";
    // A dot at the end has to stay, or a user typing 12.5 would lose the dot before reaching the
    // 5.
    QTest::newRow("trailing dot") << "12."
                                  << "12.";
    // What is kept is the longest valid start. The 3 after the letter goes too, as joining it on
    // would make 123 out of 12a3.
    QTest::newRow("letters after") << "12a3"
                                   << "12";
    // Without a digit in front there is no valid start, so nothing is kept.
    QTest::newRow("leading dot") << ".5"
                                 << "";
    QTest::newRow("second dot") << "1.2.3"
                                << "1.2";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUtils::amountFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(amountInputFilter(typed), kept);
}

void TestUtils::hundredthsAndRatios() {
    // 0.1 + 0.2 and 0.3 are different doubles, but both are 30 hundredths, so amounts in this form
    // can be compared for equality.
    QCOMPARE(toHundredths(0.1 + 0.2), toHundredths(0.3));
    // -12.345 is -1234.5 hundredths, a half that moves away from zero.
    QCOMPARE(toHundredths(-12.345), -1235);
    // A zero divisor gives 0, where plain division would give NaN here and infinity for 5 / 0.
    QCOMPARE(safeRatio(0, 0), 0.0);
    QCOMPARE(safeRatio(5, 0), 0.0);
    QCOMPARE(safeRatio(1, 4), 0.25);
    // Spaces around a number are accepted. An empty text and "nan" give no number, which is not
    // the same as 0.
    QCOMPARE(parseNumber(QStringLiteral(" 12.5 ")), std::optional<double>(12.5));
    QVERIFY(!parseNumber(QStringLiteral("")).has_value());
    QVERIFY(!parseNumber(QStringLiteral("nan")).has_value());
}

void TestUtils::numberTextsThatCannotBeShown_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // "(none)" for a text that counts as absent
    const QString none = QStringLiteral("(none)");
    QTest::newRow("NaN") << "NaN" << none;
    QTest::newRow("nan") << "nan" << none;
    QTest::newRow("Infinity") << "Infinity" << none;
    QTest::newRow("-inf") << "-inf" << none;
    QTest::newRow("1e308") << "1e308" << none;
    QTest::newRow("23 nines") << "99999999999999999999999" << none;
    QTest::newRow("400 digits") << QString(400, u'7') << none;
    // No double holds this number; it would be rounded to 9007199254740992 and show a figure that
    // was not sent. For the same reason 2^53 itself is refused below, since it may be the rounded
    // form of this one.
    QTest::newRow("2^53 + 1") << "9007199254740993" << none;
    // Below the normal range a double holds fewer exact digits, so such a number counts as absent
    // just as the huge ones do.
    QTest::newRow("subnormal") << "1e-320" << none;
    QTest::newRow("2^53") << "9007199254740992" << none;
    QTest::newRow("below 2^53") << "9007199254740991"
                                << "9007199254740991";
    // A showable number stays as it was typed, with its leading space and trailing zero. An
    // exponent is written out, so 1.5e3 becomes 1500.
    QTest::newRow("amount as written") << " 12.50"
                                       << " 12.50";
    QTest::newRow("negative") << "-3"
                              << "-3";
    QTest::newRow("exponent written out") << "1.5e3"
                                          << "1500";
    // Text that is no number passes through unchanged. The next row shows that the whole text
    // counts and not just its first word.
    QTest::newRow("not a number") << "--"
                                  << "--";
    QTest::newRow("words") << "Infinity and beyond"
                           << "Infinity and beyond";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUtils::numberTextsThatCannotBeShown() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(shownNumberText(text).value_or(QStringLiteral("(none)")), shown);
    // The neighbouring functions have to agree: a text that counts as absent gives no number and
    // an empty number text.
    if (shown == u"(none)") {
        QVERIFY(!parseNumber(text));
        QCOMPARE(numberTextOf(text), QString());
    }
}

void TestUtils::unshowableValuesReadAsAbsent_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("read"); // n|t|d, "-" for absent
    QTest::newRow("all shown") << QByteArray(R"({"n":12.5,"t":7,"d":"2024-03-05"})") << "12.5|7|2024-03-05";
    // 1e308 is a finite double, but far beyond what can be shown, so n and t are both absent. d is
    // not in the body at all.
    QTest::newRow("1e308") << QByteArray(R"({"n":1e308,"t":1e308})") << "-|-|-";
    QTest::newRow("23 digits") << QByteArray(R"({"n":99999999999999999999999,"t":-99999999999999999999999})")
                               << "-|-|-";
    QTest::newRow("subnormal") << QByteArray(R"({"n":1e-320,"t":1e-320})") << "-|-|-";
    // n is exactly 2^53 and is dropped, t is one less and stays, which fixes the limit between the
    // two.
    QTest::newRow("2^53") << QByteArray(R"({"n":9007199254740992,"t":9007199254740991})") << "-|9007199254740991|-";
    // A count or amount sent as a text follows the same rule as one sent as a number.
    for (const char* unshown : {"NaN", "Infinity", "-inf", "-1e308", "99999999999999999999999", "9007199254740993"})
        QTest::newRow(qPrintable(QStringLiteral("text %1").arg(QLatin1String(unshown))))
            << QByteArray(R"({"t":")") + unshown + R"("})"
            << "-|-|-";
    QTest::newRow("text as written") << QByteArray(R"({"t":"12.50"})") << "-|12.50|-";
    QTest::newRow("text exponent written out") << QByteArray(R"({"t":"1.5e3"})") << "-|1500|-";
    QTest::newRow("text no number") << QByteArray(R"({"t":"--"})") << "-|--|-";
    // The service's zero dates print as nothing.
    for (const char* zero : {"0000-00-00", "00-00-0000", "0000-00-00 00:00:00"})
        QTest::newRow(zero) << QByteArray(R"({"d":")") + zero + R"("})"
                            << "-|-|";
    // A zero date has to be the whole text. With one character more, a digit here and é in the
    // next row, the text is kept as sent.
    QTest::newRow("zeros that are no date") << QByteArray(R"({"d":"0000-00-001"})") << "-|-|0000-00-001";
    QTest::newRow("an escaped text") << QByteArray(R"({"d":"0000-00-00é"})") << "-|-|0000-00-00é";
}

void TestUtils::unshowableValuesReadAsAbsent() {
    QFETCH(QByteArray, json);
    QFETCH(QString, read);
    const Unshown u = parseBody<Unshown>(json);
    // A dash marks an absent field, while a present but empty text leaves nothing after the bar.
    // That is how the zero-date rows show that d is empty but not absent.
    const QString got = QStringList{u.n ? shortestNumberText(*u.n, false) : QStringLiteral("-"),
                                    u.t.value_or(QStringLiteral("-")), u.d.value_or(QStringLiteral("-"))}
                            .join(u'|');
    QCOMPARE(got, read);
}

void TestUtils::countTextsReadThroughTheNumberRule_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("read"); // c|e, "-" for absent, or "fails"
    QTest::newRow("as written") << QByteArray(R"({"c":"12","e":" 4.50"})") << "12| 4.50";
    // c is null and e is missing altogether, and both are accepted.
    QTest::newRow("absent and null") << QByteArray(R"({"c":null})") << "-|";
    QTest::newRow("NaN, Infinity") << QByteArray(R"({"c":"NaN","e":"Infinity"})") << "-|";
    // The sign does not matter: -1e308 is as far out of range as its positive twin.
    QTest::newRow("-1e308, 23 digits") << QByteArray(R"({"c":"-1e308","e":"99999999999999999999999"})") << "-|";
    QTest::newRow("words stay") << QByteArray(R"({"c":"--","e":"N/A"})") << "--|N/A";
    // The kind is the record's: a number where a text is due fails the reply.
    QTest::newRow("a number") << QByteArray(R"({"c":12})") << "fails";
}

void TestUtils::countTextsReadThroughTheNumberRule() {
    QFETCH(QByteArray, json);
    QFETCH(QString, read);
    QString got;
    try {
        const Count c = parseBody<Count>(json);
        // e has no absent state, so nothing after the bar may stand for a missing, an unshowable
        // or an empty count.
        got = c.c.value_or(QStringLiteral("-")) + u'|' + c.e;
    } catch (const ParseError&) {
        got = QStringLiteral("fails");
    }
    QCOMPARE(got, read);
}

void TestUtils::datesUseEnglishNames() {
    // With Hindi as the default locale, a formatter that asked for the default would print Hindi
    // day and month names and fail below.
    QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
    const QDate d(2024, 3, 5);
    QCOMPARE(DateFormat::format(d, QStringLiteral("ddd, dd MMM yyyy")), QStringLiteral("Tue, 05 Mar 2024"));
    QCOMPARE(DateFormat::format(QDateTime(d, QTime(14, 7)), QStringLiteral("hh:mm AP")), QStringLiteral("02:07 PM"));
    QCOMPARE(DateFormat::requestDate(d), QStringLiteral("2024-03-05"));
    // Leaves the C locale as the default for the slots that follow.
    QLocale::setDefault(QLocale::c());
}

void TestUtils::oneUnreadableValueIsAbsent_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("read"); // at|required|whole as read back, or "fails"
    // A readable required date for the rows that test another field, so that required is not what
    // fails them.
    const QByteArray good = R"("required":"2024-03-05 14:20:00")";
    QTest::newRow("all read") << QByteArray(R"({"at":"2024-03-05",)" + good + R"(,"whole":12})")
                              << "2024-03-05T00:00:00|2024-03-05T14:20:00|12";
    // The same text goes into both dates and neither fails the reply: at becomes absent and
    // required invalid, so both print as nothing. 2024-02-30 has the right form but is no day in
    // the calendar.
    for (const char* zero : {"0000-00-00", "0000-00-00 00:00:00", "00-00-0000", "2024-02-30", "soon", " "})
        QTest::newRow(qPrintable(QStringLiteral("date %1").arg(QLatin1String(zero))))
            << QByteArray(R"({"at":")") + zero + R"(","required":")" + zero + R"("})"
            << "||";
    // 2.5 is neither cut to 2 nor rounded to 3; whole is simply absent.
    QTest::newRow("fraction") << QByteArray(R"({)" + good + R"(,"whole":2.5})") << "|2024-03-05T14:20:00|";
    QTest::newRow("beyond 2^53") << QByteArray(R"({)" + good + R"(,"whole":1e308})") << "|2024-03-05T14:20:00|";
    QTest::newRow("overlong integer") << QByteArray(R"({)" + good + R"(,"whole":99999999999999999999999})")
                                      << "|2024-03-05T14:20:00|";
    // Of the wrong kind, or missing where it is needed, the reply still fails.
    QTest::newRow("date a number") << QByteArray(R"({"at":20240305,)" + good + "}") << "fails";
    QTest::newRow("required date missing") << QByteArray(R"({"at":"2024-03-05"})") << "fails";
    QTest::newRow("required date null") << QByteArray(R"({"required":null})") << "fails";
    // NaN in quotes is a text where a number is due, so the reply fails. The 1e308 above is at
    // least a number, so there the field alone is dropped.
    QTest::newRow("number a text") << QByteArray(R"({)" + good + R"(,"whole":"NaN"})") << "fails";
}

void TestUtils::oneUnreadableValueIsAbsent() {
    QFETCH(QByteArray, json);
    QFETCH(QString, read);
    QString got;
    try {
        const Odd o = parseBody<Odd>(json);
        // toString gives an empty string for an invalid QDateTime, so an unreadable required date
        // and an absent optional one look alike in this result.
        got = QStringList{o.at ? o.at->toString(Qt::ISODate) : QString(), o.required.toString(Qt::ISODate),
                          o.whole ? QString::number(*o.whole) : QString()}
                  .join(u'|');
        // What is absent is written back as absent, never as a made-up date.
        QVERIFY(!toJson(o).contains(u"1970"));
    } catch (const ParseError&) {
        got = QStringLiteral("fails");
    }
    QCOMPARE(got, read);
}

void TestUtils::isoDates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // A date without a time counts as midnight.
    QTest::newRow("date") << "2024-03-05"
                          << "05-03-2024 00:00";
    QTest::newRow("space separated") << "2024-03-05 14:20:00"
                                     << "05-03-2024 14:20";
    QTest::newRow("T separated") << "2024-03-05T14:20:00"
                                 << "05-03-2024 14:20";
    // Day and month could be mistaken for each other in this form, so it gives an empty text and
    // not a guess.
    QTest::newRow("not a date") << "05/03/2024"
                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUtils::isoDates() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(DateFormat::reformat(text, QStringLiteral("dd-MM-yyyy HH:mm")), shown);
}

void TestUtils::capitalize_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // The rest of the word is lowered as well as the first letter raised.
    QTest::newRow("mixed") << "pENDING"
                           << "Pending";
    QTest::newRow("one letter") << "a"
                                << "A";
    // A digit has no capital form, and the first letter after it is not raised in its place.
    QTest::newRow("digit first") << "123abc"
                                 << "123abc";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUtils::capitalize() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    // The leading :: selects the free function. Without it the name would find this slot, which
    // takes no arguments, and the call would not compile.
    QCOMPARE(::capitalize(in), out);
}

void TestUtils::mediaUrlsEncodeFileNames() {
    // The base URL ends in a slash, while the expected addresses have just one after the host, so
    // joining must not double it.
    qputenv("KELMAREN_SERVICE_URL", "https://host.test/");
    QCOMPARE(ServiceConfig::operationUrl(QStringLiteral("cms-details")).toString(),
             QStringLiteral("https://host.test/kelmaren-new/ws-cms-details"));
    // Each of these characters means something in a URL: # would start a fragment, ? a query and /
    // a new path step. Escaped, they stay within one file name, while the slash inside the folder
    // argument is kept as a separator.
    const QUrl u = ServiceConfig::mediaUrl(QStringLiteral("images/project-img"), QStringLiteral("a b#?/../c.png"));
    // Fully encoded, because the default form of toString shows some escapes, such as %20,
    // decoded.
    QCOMPARE(
        u.toString(QUrl::FullyEncoded),
        QStringLiteral("https://host.test/kelmaren-new/media/backend/images/project-img/a%20b%23%3F%2F..%2Fc.png"));
    // The download page lies directly under the host, without the kelmaren-new step of the other
    // two addresses.
    QCOMPARE(ServiceConfig::downloadPageUrl().toString(),
             QStringLiteral("https://host.test/download-center/index.html"));
}

// Defines main for this program. It needs only the complete class, so the slots defined after it
// are run like those before.
QTEST_MAIN(TestUtils)
void TestUtils::logFileIsNamedByOptionOrEnvironment_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<QString>("file");
    const QString app = QStringLiteral("kelmaren");
    QTest::newRow("none") << QStringList{app} << QByteArray() << QString();
    QTest::newRow("option and path") << QStringList{app, "--log-file", "/tmp/a.log"} << QByteArray() << "/tmp/a.log";
    QTest::newRow("option with =") << QStringList{app, "--log-file=/tmp/b.log"} << QByteArray() << "/tmp/b.log";
    // The option goes before the environment variable, so d.log is passed over.
    QTest::newRow("option wins") << QStringList{app, "--log-file", "c.log"} << QByteArray("d.log") << "c.log";
    QTest::newRow("environment") << QStringList{app} << QByteArray("/tmp/e.log") << "/tmp/e.log";
    // The option is the last argument with nothing after it, so it names no file.
    QTest::newRow("option without path") << QStringList{app, "--log-file"} << QByteArray() << QString();
    // The first argument is the program's name and is not searched, even when it looks like the
    // option.
    QTest::newRow("the program's own name") << QStringList{"--log-file=x"} << QByteArray() << QString();
}

void TestUtils::logFileIsNamedByOptionOrEnvironment() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, environment);
    QFETCH(QString, file);
    // An empty column means that the variable is unset, so a value from the shell that started the
    // tests cannot slip into a row.
    if (environment.isEmpty())
        qunsetenv("KELMAREN_LOG_FILE");
    else
        qputenv("KELMAREN_LOG_FILE", environment);
    QCOMPARE(LogFile::fromArguments(arguments), file);
    // Removed again so that the last row's setting does not reach later tests.
    qunsetenv("KELMAREN_LOG_FILE");
}

namespace {
// One category lets debug messages through and the other starts at warnings, so the same kind of
// message has to reach the file from the first alone.
Q_LOGGING_CATEGORY(lcShown, "logfile.shown", QtDebugMsg)
Q_LOGGING_CATEGORY(lcHidden, "logfile.hidden", QtWarningMsg)
} // namespace

void TestUtils::logFileHoldsTheEnabledCategories() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kelmaren.log"));
    // The folder is missing, so open has to return false. The valid open below then shows that a
    // failed attempt does no lasting harm.
    QVERIFY(!LogFile::open(dir.filePath(QStringLiteral("missing/folder.log"))));
    // Remembered so that the category can be put back at the end.
    const bool startupOn = lcStartup().isInfoEnabled();
    auto& startup = const_cast<QLoggingCategory&>(lcStartup()); // the suite turns kelmaren.* off
    startup.setEnabled(QtInfoMsg, true);
    QVERIFY(LogFile::open(path));
    qCDebug(lcShown) << "asked"
                     << "/kelmaren-new/ws-x";
    qCDebug(lcHidden) << "not enabled";
    // milestone returns early while the startup category is off, so it has to be enabled before
    // this call.
    Startup::milestone("root", QStringLiteral("LoadingPage"));
    // Closed before the file is read, and before one more message that must no longer reach it.
    LogFile::close();
    qCDebug(lcShown) << "after closing";
    startup.setEnabled(QtInfoMsg, startupOn);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    // The two streamed pieces are joined by a single space. They are plain character strings,
    // which QDebug prints without quotes; a QString would appear in quotes.
    QVERIFY2(log.contains("logfile.shown debug: asked /kelmaren-new/ws-x\n"), log.constData());
    QVERIFY(!log.contains("not enabled"));
    QVERIFY(!log.contains("after closing"));
    // Stops at the space before the elapsed milliseconds, as their value changes from run to run.
    QVERIFY(log.contains(" kelmaren.startup info: root LoadingPage "));
}

#include "tst_core.moc"
