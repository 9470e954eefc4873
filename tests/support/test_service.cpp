/*
 * Runs an HTTP or HTTPS server on the local host that gives a client the replies a test has set
 * and keeps the requests it received. start() must succeed before baseUrl() names a usable
 * address. Each request then passes through handleRequest(), which parses the body, records the
 * request, announces it, and picks the reply by path. Tests read the record back through
 * requestsTo(), lastRequest() and received(), which share one path rule with the setters, so the
 * same operation name works on both sides.
 */
#include "test_service.h"

#include <algorithm>

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

#ifndef KELMAREN_TEST_SUPPORT_DIR
#error "KELMAREN_TEST_SUPPORT_DIR must name the folder of the test certificate"
#endif

namespace {

// A file that can't be opened reads as empty, which start() notices as a null certificate or key.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString certPath() {
    return QStringLiteral(KELMAREN_TEST_SUPPORT_DIR "/test_cert.pem");
}
QString keyPath() {
    return QStringLiteral(KELMAREN_TEST_SUPPORT_DIR "/test_key.pem");
}

QString decodeComponent(QByteArray s) {
    // Must come before the percent decoding, or an encoded plus would turn into a space too:
    // "a+b%2Bc" gives "a b+c".
    s.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(s));
}

QByteArray paramOf(const QByteArray& header, const QByteArray& name) {
    for (const QByteArray& piece : header.split(';')) {
        const QByteArray p = piece.trimmed();
        // Only the comparison is lowered, as the value must keep its case (a boundary is
        // case-sensitive). Matching from the start of the piece keeps "name" from finding
        // "filename=".
        if (p.toLower().startsWith(QByteArray(name + "="))) {
            QByteArray v = p.mid(name.size() + 1).trimmed();
            if (v.startsWith('"') && v.endsWith('"') && v.size() >= 2)
                v = v.mid(1, v.size() - 2);
            return v;
        }
    }
    return {};
}

// Walks from delimiter to delimiter, appending each part to `out`. A part with no delimiter after
// it is dropped, so a body cut short yields only its complete parts.
void parseMultipart(const QByteArray& body, const QByteArray& boundary, TestService::Request& out) {
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        if (body.mid(pos, 2) == "\r\n")
            pos += 2;
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", pos);
        if (headerEnd < 0)
            break;
        // The line break before a delimiter belongs to the delimiter, not to the data, so it is
        // part of the search.
        const qsizetype next = body.indexOf(QByteArray("\r\n" + delimiter), headerEnd + 4);
        if (next < 0)
            break;
        TestService::Part part;
        for (const QByteArray& line : body.mid(pos, headerEnd - pos).split('\n')) {
            const QByteArray l = line.trimmed();
            const qsizetype colon = l.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray key = l.left(colon).trimmed().toLower();
            const QByteArray value = l.mid(colon + 1).trimmed();
            if (key == "content-disposition") {
                part.name = QString::fromUtf8(paramOf(value, "name"));
                part.fileName = QString::fromUtf8(paramOf(value, "filename"));
            } else if (key == "content-type") {
                part.contentType = value;
            }
        }
        // With the header's end at 100 and the next delimiter's line break at 110, the data is the
        // 6 bytes from 104.
        part.data = body.mid(headerEnd + 4, next - headerEnd - 4);
        // A part with a content type but no file name still counts as a file.
        if (part.fileName.isEmpty() && part.contentType.isEmpty())
            out.fields.append({part.name, QString::fromUtf8(part.data)});
        else
            out.files.append(part);
        // Skips the line break only, so that `pos` stands on the delimiter, which the top of the
        // loop steps over.
        pos = next + 2;
    }
}

} // namespace

// Keeps repeated names in their order. Only the first "=" divides a pair: "a=b=c" is field "a"
// with "b=c", and "flag" alone has an empty value.
QList<QPair<QString, QString>> parseFormBody(const QByteArray& body) {
    // Splitting an empty body would give one empty piece, and so a field without a name; hence the
    // early return.
    QList<QPair<QString, QString>> fields;
    if (body.isEmpty())
        return fields;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0)
            fields.append({decodeComponent(pair), QString()});
        else
            fields.append({decodeComponent(pair.left(eq)), decodeComponent(pair.mid(eq + 1))});
    }
    return fields;
}

QByteArray TestService::Request::header(const QByteArray& name) const {
    for (const auto& [k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

// The first field of that name wins; a missing field reads the same as an empty one, so received()
// with an empty value also matches requests that lack the field.
QString TestService::Request::field(const QString& name) const {
    for (const auto& [k, v] : fields)
        if (k == name)
            return v;
    return {};
}

QStringList TestService::Request::fieldNames() const {
    QStringList names;
    for (const auto& f : fields)
        names << f.first;
    return names;
}

bool TestService::Request::isMultipart() const {
    return header("Content-Type").toLower().startsWith("multipart/form-data");
}

TestService::TestService(QObject* parent)
    : QAbstractHttpServer(parent) {}

bool TestService::start(quint16 port, bool tls) {
    m_tls = tls;
    if (tls) {
        const QSslCertificate cert(readFile(certPath()), QSsl::Pem);
        const QSslKey key(readFile(keyPath()), QSsl::Rsa, QSsl::Pem);
        if (cert.isNull() || key.isNull())
            return false;
        // Has to precede listen(), which decides there whether the port speaks TLS.
        sslSetup(cert, key);
    }
    // Port 0 lets the system choose a free one; listen() returns the port in use, or 0 when it
    // fails.
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

QString TestService::baseUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_port);
}

// "login" becomes "/kelmaren-new/ws-login"; a name that starts with a slash is taken as the whole
// path.
QString TestService::pathOf(const QString& operation) {
    return operation.startsWith(u'/') ? operation : u"/kelmaren-new/ws-" + operation;
}

void TestService::setReply(const QString& operation, const Reply& reply) {
    setHandler(operation, [reply](const Request&) { return reply; });
}

void TestService::setJson(const QString& operation, const QByteArray& json, int status, int delayMs) {
    setReply(operation, {.status = status, .contentType = "application/json", .body = json, .delayMs = delayMs});
}

void TestService::setHandler(const QString& operation, Handler handler) {
    m_handlers.insert(pathOf(operation), std::move(handler));
}

QList<TestService::Request> TestService::requestsTo(const QString& operation) const {
    const QString path = pathOf(operation);
    QList<Request> out;
    for (const Request& r : m_requests)
        if (r.path == path)
            out << r;
    return out;
}

TestService::Request TestService::lastRequest(const QString& operation) const {
    const QList<Request> all = requestsTo(operation);
    return all.isEmpty() ? Request{} : all.last();
}

bool TestService::received(const QString& operation, const QString& field, const QString& value) const {
    const QList<Request> all = requestsTo(operation);
    return std::any_of(all.cbegin(), all.cend(), [&](const Request& r) { return r.field(field) == value; });
}

QSslCertificate TestService::certificate() {
    return QSslCertificate(readFile(certPath()), QSsl::Pem);
}

// Changes the default of the whole process, so call it before the client sets up the connections
// that are to accept this server.
void TestService::trustCertificate() {
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> cas = config.caCertificates();
    cas << certificate();
    config.setCaCertificates(cas);
    QSslConfiguration::setDefaultConfiguration(config);
}

bool TestService::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    Request r;
    r.path = request.url().path();
    // Gives the enum's key name, so a POST is recorded as "Post".
    r.method = QVariant::fromValue(request.method()).toString().toUtf8();
    r.headers = request.headers();
    r.body = request.body();
    const QByteArray contentType = r.header("Content-Type");
    if (contentType.toLower().startsWith("multipart/form-data"))
        parseMultipart(r.body, paramOf(contentType, "boundary"), r);
    else if (request.method() == QHttpServerRequest::Method::Post)
        r.fields = parseFormBody(r.body);
    // Recorded and announced before the reply is looked up, so a handler finds its own request in
    // the record, and a directly connected slot can still set the reply.
    m_requests.append(r);
    emit requestReceived(r.path);

    const auto it = m_handlers.constFind(r.path);
    Reply reply;
    if (it != m_handlers.constEnd())
        reply = (*it)(r);
    else if (m_fallback)
        reply = m_fallback(r);
    else
        reply = {.status = 404, .contentType = "text/plain", .body = "not found"};

    // Shared because `send` is copied into the timer for a delayed reply, while a responder can
    // only be moved.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    auto send = [responder, reply, socket] {
        if (reply.reset) {
            // Not from inside the server's own read of the socket: it still uses it when this returns.
            QMetaObject::invokeMethod(socket, &QTcpSocket::abort, Qt::QueuedConnection);
            return;
        }
        const QByteArray type = reply.contentType.isEmpty() ? QByteArray("text/plain") : reply.contentType;
        const bool plain = reply.headers.isEmpty() && reply.trickleMs <= 0 && reply.cutAt < 0;
        if (plain) {
            responder->write(reply.body, {{"Content-Type", type}},
                             static_cast<QHttpServerResponder::StatusCode>(reply.status));
            return;
        }
        responder->writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
        responder->writeHeader("Content-Type", type);
        // States the full size even when the body is cut: with 10 bytes and cutAt 4, the client is
        // promised 10 and gets 4 before the connection closes.
        responder->writeHeader("Content-Length", QByteArray::number(reply.body.size()));
        for (const auto& [key, value] : reply.headers)
            responder->writeHeader(key, value);
        responder->writeBody(QByteArray()); // ends the head
        if (reply.cutAt >= 0) {
            socket->write(reply.body.left(reply.cutAt));
            socket->flush();
            // Closes only after the pending bytes are written, where an abort would discard them.
            socket->disconnectFromHost();
            return;
        }
        if (reply.trickleMs <= 0) {
            socket->write(reply.body);
            return;
        }
        // Sends one byte per tick: 3 bytes at 50 ms leave at 50, 100 and 150, and the tick at 200
        // removes the timer. As the socket's child, it ends with the connection.
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [timer, socket, sent, body = reply.body] {
            if (*sent >= body.size()) {
                timer->deleteLater();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(reply.trickleMs);
    };
    if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, socket, send);
    else
        send();
    // Also true while a delayed reply is pending, as the responder is already taken and the base
    // class must not answer as well.
    return true;
}

void TestService::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write("not found", "text/plain", QHttpServerResponder::StatusCode::NotFound);
}
