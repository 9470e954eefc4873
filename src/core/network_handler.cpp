#include "core/network_handler.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "core/logging.h"
#include "core/multipart_upload.h"
#include "core/service_config.h"
#include "core/timing.h"

namespace {

QByteArray encodeComponent(const QString& s) {
    QByteArray out = QUrl::toPercentEncoding(s, " ");
    out.replace(' ', '+');
    return out;
}

QByteArray charsetOf(const QByteArray& contentType) {
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray p = parts[i].trimmed();
        if (p.toLower().startsWith("charset=")) {
            QByteArray v = p.mid(8).trimmed();
            if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
                v = v.mid(1, v.size() - 2);
            return v.toLower();
        }
    }
    return {};
}

bool isUtf8(const QByteArray& charset) {
    return charset.isEmpty() || charset == "utf-8" || charset == "utf8";
}

// Stores nothing and offers nothing: the service identifies a request by its fields alone.
class NoCookies final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// Errors that Qt derives from an HTTP status; the status itself decides those replies.
bool isStatusError(QNetworkReply::NetworkError e) {
    const int code = static_cast<int>(e);
    return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
           e == QNetworkReply::ProtocolInvalidOperationError ||
           (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

// A request body that goes out once. Qt's HTTP layer sends a request again when its connection closes before a
// reply, rewinding the body to do so; the service is not idempotent (a second booking, a second task), so once a
// byte of it was read the body cannot be rewound, and such a reply ends as ContentReSendError: a cut connection.
class OnceBody final : public QIODevice {
public:
    explicit OnceBody(QByteArray data)
        : m_data(std::move(data)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }
    bool seek(qint64 pos) override {
        if (m_read && pos != m_at)
            return false;
        if (!QIODevice::seek(pos))
            return false;
        m_at = pos;
        return true;
    }

protected:
    qint64 readData(char* out, qint64 max) override {
        m_read = true;
        const qint64 n = std::clamp<qint64>(m_data.size() - m_at, 0, max);
        std::memcpy(out, m_data.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_at = 0;
    bool m_read = false;
};

constexpr char timedOutProperty[] = "kelmarenTimedOut";
constexpr char tooLargeProperty[] = "kelmarenTooLarge";
// The certificate's faults, as the reply reported them before it failed.
constexpr char sslErrorsProperty[] = "kelmarenSslErrors";

} // namespace

QByteArray formEncode(const Fields& fields) {
    QByteArray body;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            body += '&';
        body += encodeComponent(fields[i].first) + '=' + encodeComponent(fields[i].second);
    }
    return body;
}

std::optional<QString> decodeBody(const QByteArray& bytes, const QByteArray& contentType) {
    const QByteArray charset = charsetOf(contentType);
    if (isUtf8(charset)) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(bytes);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    }
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "latin-1" || charset == "l1")
        return QString::fromLatin1(bytes);
    if (charset == "us-ascii" || charset == "ascii") {
        for (char c : bytes)
            if (static_cast<unsigned char>(c) > 0x7f)
                return std::nullopt;
        return QString::fromLatin1(bytes);
    }
    QStringDecoder decoder(charset.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> HttpResponse::text() const {
    return decodeBody(bytes, contentType);
}

std::optional<QByteArray> HttpResponse::utf8() const {
    if (isUtf8(charsetOf(contentType)))
        return bytes; // the parser checks the encoding as it reads
    const std::optional<QString> decoded = text();
    if (!decoded)
        return std::nullopt;
    return decoded->toUtf8();
}

namespace {
// Reads what has come straight into the body's room: readAll() would make a fresh array of each chunk (for a large
// chunk a fresh mapping, faulted in and unmapped again) only to copy it once more.
void takeAvailable(QNetworkReply* reply, QByteArray& body) {
    const qint64 available = reply->bytesAvailable();
    if (available <= 0)
        return;
    const qsizetype at = body.size();
    body.resize(at + qsizetype(available));
    const qint64 got = reply->read(body.data() + at, available);
    body.resize(at + qsizetype(std::max<qint64>(got, 0)));
}
} // namespace

NetworkHandler::NetworkHandler(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this)) {
    m_manager->setAutoDeleteReplies(false);
    m_manager->setCookieJar(new NoCookies(m_manager));
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

NetworkHandler::~NetworkHandler() = default;

void NetworkHandler::post(const QUrl& url, const Fields& fields, QObject* context, Done onDone, Trace trace) {
    QNetworkRequest request(url);
    request.setRawHeader("Content-type", "application/x-www-form-urlencoded; charset=utf-8");
    (void)trace;
    send(request, formEncode(fields), context, std::move(onDone));
}

void NetworkHandler::send(QNetworkRequest request, QByteArray bytes, QObject* context, Done onDone) {
    auto* body = new OnceBody(std::move(bytes));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    QNetworkReply* reply = m_manager->post(request, body);
    body->setParent(reply);
    watch(reply, context, std::move(onDone), maxJsonReplyBytes);
}

HttpResponse::Cause connectionCause(QNetworkReply::NetworkError error, const QList<QSslError>& sslErrors,
                                    const QString& errorText) {
    using Cause = HttpResponse::Cause;
    if (!sslErrors.isEmpty()) {
        bool wrongName = false;
        for (const QSslError& e : sslErrors) {
            if (e.error() == QSslError::CertificateExpired)
                return Cause::Expired;
            wrongName = wrongName || e.error() == QSslError::HostNameMismatch;
        }
        return wrongName ? Cause::WrongName : Cause::Untrusted;
    }
    switch (error) {
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError: // closed after the request went out: it is not sent again
        return Cause::Cut;
    case QNetworkReply::SslHandshakeFailedError: {
        // The handshake names no fault of its own beyond its text.
        const QString text = errorText.toLower();
        if (text.contains(u"protocol version") || text.contains(u"unsupported protocol") ||
            text.contains(u"no protocols available"))
            return Cause::OldProtocol;
        if (text.contains(u"closed") || text.contains(u"unexpected eof"))
            return Cause::Cut;
        return Cause::Connection;
    }
    default:
        return Cause::Connection;
    }
}

void NetworkHandler::get(const QUrl& url, QObject* context, Done onDone) {
    // Every document, picture and PDF comes through here: the one place that keeps them on the service's scheme.
    const QUrl fetched = ServiceConfig::fetchUrl(url);
    if (!fetched.isValid()) {
        failWithoutRequest(QStringLiteral("A clear-text address is not fetched from a secure service."), context,
                           std::move(onDone));
        return;
    }
    watch(m_manager->get(QNetworkRequest(fetched)), context, std::move(onDone), maxMediaReplyBytes,
          Deadline::BetweenBytes);
}

void NetworkHandler::failWithoutRequest(const QString& error, QObject* context, Done onDone) {
    HttpResponse r;
    r.error = error;
    QPointer<QObject> guard(context);
    QMetaObject::invokeMethod(
        this,
        [guard, r, onDone = std::move(onDone)] {
            if (guard)
                onDone(r);
        },
        Qt::QueuedConnection);
}

void NetworkHandler::upload(const MultipartUpload& upload, QObject* context, Done onDone) {
    QString error;
    std::optional<MultipartBody> multipart = buildMultipart(upload, &error);
    if (!multipart) {
        // A file that cannot be read ends the upload without a request; reported like a failed connection.
        failWithoutRequest(error, context, std::move(onDone));
        return;
    }
    QNetworkRequest request(upload.url);
    if (upload.header == UploadHeader::Authorization)
        request.setRawHeader("Authorization", uploadAuthorizationValue());
    request.setHeader(QNetworkRequest::ContentTypeHeader, multipart->contentType);
    request.setRawHeader("MIME-Version", "1.0");
    send(request, std::move(multipart->bytes), context, std::move(onDone));
}

void NetworkHandler::watch(QNetworkReply* reply, QObject* context, Done onDone, qint64 maxBytes, Deadline kind) {
    emit asked(reply->url().path());
    QPointer<QObject> guard(context);
    QElapsedTimer clock;
    clock.start();
    // A whole-exchange deadline: a reply that trickles in keeps a transfer time-out from ever firing.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply] {
        reply->setProperty(timedOutProperty, true);
        reply->abort();
    });
    const int timeout = Timing::scaledTimeout(Timing::requestTimeoutMs);
    deadline->start(timeout);
    // A large upload is not stalled while its bytes are still going out.
    connect(reply, &QNetworkReply::uploadProgress, deadline, [deadline, timeout] { deadline->start(timeout); });
    // A large drawing on a slow line takes longer than any operation, but only a line gone quiet has failed.
    if (kind == Deadline::BetweenBytes)
        connect(reply, &QNetworkReply::downloadProgress, deadline, [deadline, timeout] { deadline->start(timeout); });
    // The announced length, or the bytes so far, decide before the rest is read.
    auto tooLarge = [reply, maxBytes](qint64 received, qint64 total) {
        if (reply->isFinished() || (received <= maxBytes && total <= maxBytes))
            return;
        reply->setProperty(tooLargeProperty, true);
        reply->abort();
    };
    // The body is taken as it comes, into room for all of it: copying a large one at the end would hold up its use.
    auto body = std::make_shared<QByteArray>();
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge, body, maxBytes] {
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        tooLarge(0, length);
        if (length > 0 && length <= maxBytes)
            body->reserve(qsizetype(length));
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, tooLarge);
    connect(reply, &QNetworkReply::readyRead, reply, [reply, body] { takeAvailable(reply, *body); });
    // Only noted: no certificate fault is ever ignored.
    connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError>& errors) {
        reply->setProperty(sslErrorsProperty, QVariant::fromValue(errors));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, guard, onDone = std::move(onDone), clock, body] {
        reply->deleteLater();
        HttpResponse r;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply->error();
        if (reply->property(tooLargeProperty).toBool()) {
            r.error = QStringLiteral("The reply was too large.");
            r.cause = HttpResponse::Cause::TooLarge;
        } else if (reply->property(timedOutProperty).toBool()) {
            r.error = QStringLiteral("The service did not answer in time.");
            r.cause = HttpResponse::Cause::TimedOut;
        } else if (error != QNetworkReply::NoError && !(status.isValid() && isStatusError(error))) {
            // Refused, cut short, TLS: whatever status may have come, the reply is not whole.
            r.error = reply->errorString();
            if (r.error.isEmpty())
                r.error = QStringLiteral("Connection failed");
            r.cause = connectionCause(error, reply->property(sslErrorsProperty).value<QList<QSslError>>(), r.error);
        } else if (status.isValid()) {
            r.status = status.toInt();
            takeAvailable(reply, *body);
            r.bytes = std::move(*body);
            r.contentType = reply->rawHeader("Content-Type");
        } else {
            r.error = QStringLiteral("Connection failed");
        }
        // The operation, the status, the size and the time; never a field or a byte of the body.
        if (lcNetwork().isDebugEnabled()) {
            static const char* const causes[] = {"failed: connection", "failed: time-out",    "failed: too large",
                                                 "failed: untrusted",  "failed: expired",     "failed: other name",
                                                 "failed: cut",        "failed: old protocol"};
            const QString outcome = r.failed() ? QString::fromLatin1(causes[int(r.cause)]) : QString::number(r.status);
            const char* method = reply->operation() == QNetworkAccessManager::GetOperation ? "GET" : "POST";
            // A failure's own text goes here, and only here: it is written for developers.
            const QString end = r.failed() ? QStringLiteral("ms ") + r.error : QStringLiteral("ms");
            qCDebug(lcNetwork).noquote() << method << reply->url().path() << outcome << r.bytes.size() << "bytes"
                                         << clock.elapsed() << end;
        }
        if (guard)
            onDone(r);
        emit answered(reply->url().path());
    });
}
