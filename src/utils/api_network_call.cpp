/*
 * Sends form posts, gets and multipart uploads through one QNetworkAccessManager and turns each
 * outcome into an HttpResponse. All three end in watch(), which waits for the reply, decodes its
 * body by the charset in its content type and calls the callback if the context is still alive. An
 * upload whose body cannot be built skips the network but reports through the same callback.
 */
#include "utils/api_network_call.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

#include "utils/logging.h"
#include "utils/multipart_upload.h"

namespace {

// Spaces are spared from percent-encoding and then become '+'. A real plus is already "%2B" by
// then, so the two stay distinct: "a b+c" gives "a+b%2Bc".
QByteArray encodeComponent(const QString& s) {
    QByteArray out = QUrl::toPercentEncoding(s, " ");
    out.replace(' ', '+');
    return out;
}

// Skips the media type and returns the first charset parameter, unquoted and in lower case, so
// text/html; Charset="UTF-8" gives "utf-8". Empty when there is none.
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
    if (charset.isEmpty() || charset == "utf-8" || charset == "utf8") {
        // Stateless makes a sequence cut off at the end of the bytes an error instead of something
        // held back for a next call.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // decode() converts lazily, so the result must be stored in a QString before hasError()
        // means anything.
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
    // A charset name Qt does not know ends like invalid bytes, with nullopt, rather than with a
    // guessed decoding.
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

NetworkHandler::NetworkHandler(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this)) {
    // Replies are deleted by the finished handler in watch().
    m_manager->setAutoDeleteReplies(false);
}

NetworkHandler::~NetworkHandler() = default;

void NetworkHandler::post(const QUrl& url, const Fields& fields, QObject* context, Done onDone) {
    QNetworkRequest request(url);
    request.setRawHeader("Content-type", "application/x-www-form-urlencoded; charset=utf-8");
    qCDebug(lcNetwork) << "POST" << url.path() << "fields" << fields.size();
    watch(m_manager->post(request, formEncode(fields)), context, std::move(onDone));
}

void NetworkHandler::get(const QUrl& url, QObject* context, Done onDone) {
    qCDebug(lcNetwork) << "GET" << url.path();
    watch(m_manager->get(QNetworkRequest(url)), context, std::move(onDone));
}

void NetworkHandler::upload(const MultipartUpload& upload, QObject* context, Done onDone) {
    QString error;
    QHttpMultiPart* multipart = buildMultipart(upload, &error);
    if (!multipart) {
        // A file that cannot be read ends the upload without a request; reported like a failed connection.
        HttpResponse r;
        r.error = error;
        QPointer<QObject> guard(context);
        // Queued so that the callback runs after upload() has returned, as it does for a real
        // request. The context is checked at delivery, since it may be deleted in between.
        QMetaObject::invokeMethod(
            this,
            [guard, r, onDone = std::move(onDone)] {
                if (guard)
                    onDone(r);
            },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(upload.url);
    if (upload.header == UploadHeader::Authorization)
        request.setRawHeader("Authorization", uploadAuthorizationValue());
    qCDebug(lcNetwork) << "UPLOAD" << upload.url.path() << "files" << upload.files.size();
    QNetworkReply* reply = m_manager->post(request, multipart);
    // The multipart body must outlive the transfer; as the reply's child it is deleted together
    // with it.
    multipart->setParent(reply);
    watch(reply, context, std::move(onDone));
}

void NetworkHandler::watch(QNetworkReply* reply, QObject* context, Done onDone) {
    // Becomes null when the context is deleted, and the outcome is then dropped. Passing a null
    // context therefore means the callback is not called.
    QPointer<QObject> guard(context);
    connect(reply, &QNetworkReply::finished, this, [reply, guard, onDone = std::move(onDone)] {
        reply->deleteLater();
        HttpResponse r;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A status means that a server answered, even with an error: a 404 keeps its status and
        // body and leaves `error` empty, so failed() is false and statusOk() too. Without a status
        // it stays 0 and `error` is filled. An undecodable body keeps status and bytes but counts
        // as failed.
        if (status.isValid()) {
            r.status = status.toInt();
            r.bytes = reply->readAll();
            const auto text = decodeBody(r.bytes, reply->rawHeader("Content-Type"));
            if (text)
                r.body = *text;
            else
                r.error = QStringLiteral("The reply could not be decoded with its character set.");
        } else {
            r.error = reply->errorString();
            if (r.error.isEmpty())
                r.error = QStringLiteral("Connection failed");
        }
        qCDebug(lcNetwork).noquote() << reply->url().path() << r.status << (r.failed() ? r.error : r.body);
        if (guard)
            onDone(r);
    });
}
