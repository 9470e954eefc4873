#pragma once

#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "core/json_record.h"

class QNetworkAccessManager;
struct MultipartUpload;

// Form fields in the order the service sees them.
using Fields = QList<QPair<QString, QString>>;

// A reply as it came: the status, the raw body and its content type. The body is decoded only when read.
struct HttpResponse {
    int status = 0;         // 0 when no complete response arrived
    QByteArray bytes;       // the raw body
    QByteArray contentType; // the reply's Content-Type header
    QString error;          // connection, TLS, time-out, cut-short or too-large failure; empty otherwise
    // What kind of failure `error` is: the TLS kinds and a cut connection each have their own wording for a person,
    // while `error` (Qt's or the TLS library's text) is for the log.
    enum class Cause { Connection, TimedOut, TooLarge, Untrusted, Expired, WrongName, Cut, OldProtocol };
    Cause cause = Cause::Connection;
    bool failed() const { return !error.isEmpty(); }
    bool statusOk() const { return !failed() && (status == 200 || status == 201); }
    // The body decoded with the charset its content type names (UTF-8 when none); nullopt when invalid in it.
    std::optional<QString> text() const;
    // The body as UTF-8 bytes, for parsing: as it came when it is UTF-8, transcoded from another named charset.
    std::optional<QByteArray> utf8() const;
};

// The kind of a connection that failed: from the certificate's faults when there were any (an expired one or one
// for another name before any other fault), else from the error and its text.
HttpResponse::Cause connectionCause(QNetworkReply::NetworkError error, const QList<QSslError>& sslErrors,
                                    const QString& errorText);

// Encodes fields as application/x-www-form-urlencoded, keeping their order.
QByteArray formEncode(const Fields& fields);

// Decodes a body by the charset its content type names (UTF-8 when none); nullopt when bytes are invalid.
std::optional<QString> decodeBody(const QByteArray& bytes, const QByteArray& contentType);

// The largest reply body read: a bigger one ends as a TooLarge failure as soon as its size is known.
inline constexpr qint64 maxJsonReplyBytes = 16 * 1024 * 1024;
inline constexpr qint64 maxMediaReplyBytes = 64 * 1024 * 1024;

// What the console trace of a request may show. Neither ever shows a field or a body: a trace names the
// operation, the status, the size and the time.
enum class Trace {
    Body,
    StatusOnly,
};

// The one road to the service. Replies are delivered only while `context` lives. No cookies are kept, no
// redirect is followed, a request that has not finished after the transfer time-out fails, and a body over its
// bound is not read.
class NetworkHandler final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkHandler)
public:
    using Done = std::function<void(const HttpResponse&)>;

    explicit NetworkHandler(QObject* parent = nullptr);
    ~NetworkHandler() override;

    void post(const QUrl& url, const Fields& fields, QObject* context, Done onDone, Trace trace = Trace::Body);
    void upload(const MultipartUpload& upload, QObject* context, Done onDone);
    // Media (pictures, documents): the bytes are never traced or decoded.
    void get(const QUrl& url, QObject* context, Done onDone);

    QNetworkAccessManager* manager() const { return m_manager; }

signals:
    // A request to `path` went out.
    void asked(const QString& path);
    // A reply of `path` was handed to its caller, or dropped with a caller that is gone.
    void answered(const QString& path);

private:
    // Posts `bytes` as a body that goes out once: a connection cut after sending is never sent again.
    void send(QNetworkRequest request, QByteArray bytes, QObject* context, Done onDone);
    // Operations get one deadline for the whole exchange; a document keeps going while its bytes arrive.
    enum class Deadline { WholeExchange, BetweenBytes };
    void watch(QNetworkReply* reply, QObject* context, Done onDone, qint64 maxBytes,
               Deadline deadline = Deadline::WholeExchange);
    // Answers `onDone` later with a failure, as a connection that failed; no request is made.
    void failWithoutRequest(const QString& error, QObject* context, Done onDone);
    QNetworkAccessManager* m_manager;
};
