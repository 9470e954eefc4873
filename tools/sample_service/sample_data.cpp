/*
 * Turns a folder of JSON files into request handlers and serves a media folder through the
 * fallback. Files are read once, at install time, so later edits to them have no effect on the
 * handlers. Matching, address replacement and time tokens are worked out anew for each request,
 * and the JSON replies all leave through jsonReply. The handlers keep a reference to the service,
 * which must therefore still exist whenever one runs.
 */
#include "sample_data.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QRegularExpression>

#include "test_service.h"

namespace {

// A value that is not an object goes through toArray(), which is empty for anything but an array,
// so a missing "default" is sent as "[]".
QByteArray compact(const QJsonValue& v) {
    return v.isObject() ? QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact)
                        : QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
}

// The address the sample replies are written with; a reply carries the one the service really has.
constexpr char kWrittenAddress[] = "http://127.0.0.1:8765";

// "{{now-30s}}" (s, m, h or d) becomes the local date-time that long before the reply is sent.
QByteArray withTimesAgo(QByteArray body) {
    static const QRegularExpression token(QStringLiteral(R"(\{\{now-(\d+)([smhd])\}\})"));
    // Bodies without a token skip the round trip through UTF-16 and go out byte for byte.
    if (!body.contains("{{now-"))
        return body;
    QString text = QString::fromUtf8(body);
    // Read once, so that all tokens in one reply count back from the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    QRegularExpressionMatch m;
    // The search restarts at the beginning each time; it ends because the inserted date never
    // forms a new token. For "{{now-5m}}", n is 5 and unit 60, so 300 seconds are taken off.
    while ((m = token.match(text)).hasMatch()) {
        const qint64 n = m.captured(1).toLongLong();
        const qint64 unit = m.captured(2) == u"s"   ? 1
                            : m.captured(2) == u"m" ? 60
                            : m.captured(2) == u"h" ? 3600
                                                    : 86400;
        text.replace(m.capturedStart(), m.capturedLength(),
                     now.addSecs(-n * unit).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    return text.toUtf8();
}

TestService::Reply jsonReply(QByteArray body, const TestService& service) {
    body.replace(kWrittenAddress, service.baseUrl().toUtf8());
    return {200, "application/json; charset=utf-8", withTimesAgo(std::move(body)), 0};
}

// Each field equals its text, or starts with {"startsWith": text} (a JSON field named by its first item).
bool matches(const QJsonObject& when, const TestService::Request& request) {
    // An empty or absent "when" has nothing to fail on and matches every request, so cases placed
    // after it are not reached.
    for (auto it = when.begin(); it != when.end(); ++it) {
        const QString sent = request.field(it.key());
        // For a plain text value toObject() is empty, prefix is undefined, and the test falls to
        // equality.
        const QJsonValue prefix = it.value().toObject().value(QLatin1String("startsWith"));
        if (prefix.isString() ? !sent.startsWith(prefix.toString()) : sent != it.value().toString())
            return false;
    }
    return true;
}

} // namespace

int installSampleData(TestService& service, const QString& dataDir, const QString& mediaDir) {
    int installed = 0;
    const QDir data(dataDir);
    for (const QFileInfo& info : data.entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile f(info.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray raw = f.readAll();
        const QJsonDocument doc = QJsonDocument::fromJson(raw);
        const QString operation = info.completeBaseName();
        // Text that does not parse gives a null document and takes the other branch, where its raw
        // bytes become the reply.
        if (doc.isObject() && doc.object().contains(QLatin1String("cases"))) {
            const QJsonArray cases = doc.object().value(QLatin1String("cases")).toArray();
            const QByteArray fallback = compact(doc.object().value(QLatin1String("default")));
            service.setHandler(operation, [cases, fallback, &service](const TestService::Request& r) {
                for (const QJsonValue& c : cases)
                    if (matches(c.toObject().value(QLatin1String("when")).toObject(), r))
                        return jsonReply(compact(c.toObject().value(QLatin1String("reply"))), service);
                return jsonReply(fallback, service);
            });
        } else {
            service.setHandler(operation,
                               [raw, &service](const TestService::Request&) { return jsonReply(raw, service); });
        }
        ++installed;
    }

    // Empty if the folder does not exist now; the fallback then answers media requests with 404.
    const QString mediaRoot = QDir(mediaDir).canonicalPath();
    service.setFallback([mediaRoot](const TestService::Request& r) -> TestService::Reply {
        static const QString prefix = QStringLiteral("/kelmaren-new/media/backend/");
        if (r.path == u"/download-center/index.html")
            return {200, "text/html; charset=utf-8", "<html><body><h1>Kelmaren downloads</h1></body></html>", 0};
        if (mediaRoot.isEmpty() || !r.path.startsWith(prefix))
            return {404, "text/plain", "not found", 0};
        // Only files inside the media folder are served.
        const QString wanted = QFileInfo(mediaRoot + u'/' + r.path.mid(prefix.size())).canonicalFilePath();
        // canonicalFilePath() has resolved ".." and symbolic links, and is empty for a missing
        // file. The added slash matters: with root "/a/media", the path "/a/media2/x" would
        // otherwise pass.
        if (wanted.isEmpty() || !wanted.startsWith(mediaRoot + u'/'))
            return {404, "text/plain", "not found", 0};
        QFile f(wanted);
        if (!f.open(QIODevice::ReadOnly))
            return {404, "text/plain", "not found", 0};
        static const QMimeDatabase mime;
        return {200, mime.mimeTypeForFile(wanted).name().toUtf8(), f.readAll(), 0};
    });
    return installed;
}
