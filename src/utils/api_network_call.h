#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "utils/json_record.h"

class QNetworkAccessManager;
class QNetworkReply;
struct MultipartUpload;

// Form fields in the order the service sees them.
using Fields = QList<QPair<QString, QString>>;

struct HttpResponse {
    int status = 0;   // 0 when no response arrived
    QString body;     // decoded with the reply's charset
    QByteArray bytes; // the raw body
    QString error;    // connection, TLS or decoding failure; empty otherwise
    bool failed() const { return !error.isEmpty(); }
    bool statusOk() const { return !failed() && (status == 200 || status == 201); }
};

// The outcome of a request whose body is parsed into a record.
template <class T> struct ApiReply {
    enum Outcome { Parsed, BadStatus, Failed };
    Outcome outcome = Failed;
    int status = 0;
    QString error;           // connection, decoding or parse error text
    std::optional<T> record; // set when Parsed
    const T* ok() const { return record ? &*record : nullptr; }
};

// Encodes fields as application/x-www-form-urlencoded, keeping their order.
QByteArray formEncode(const Fields& fields);

// Decodes a body by the charset its content type names (UTF-8 when none); nullopt when bytes are invalid.
std::optional<QString> decodeBody(const QByteArray& bytes, const QByteArray& contentType);

// The one road to the service. Replies are delivered only while `context` lives.
class NetworkHandler final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkHandler)
public:
    using Done = std::function<void(const HttpResponse&)>;

    explicit NetworkHandler(QObject* parent = nullptr);
    ~NetworkHandler() override;

    void post(const QUrl& url, const Fields& fields, QObject* context, Done onDone);
    void upload(const MultipartUpload& upload, QObject* context, Done onDone);
    void get(const QUrl& url, QObject* context, Done onDone);

    // Posts and parses with `parse`; a ParseError never escapes, it becomes a Failed reply.
    template <class T>
    void request(const QUrl& url, const Fields& fields, QObject* context, T (*parse)(const QByteArray&),
                 std::function<void(const ApiReply<T>&)> onReply) {
        post(url, fields, context,
             [parse, onReply = std::move(onReply)](const HttpResponse& r) { onReply(parseReply<T>(r, parse)); });
    }

    template <class T> static ApiReply<T> parseReply(const HttpResponse& r, T (*parse)(const QByteArray&)) {
        ApiReply<T> out;
        out.status = r.status;
        if (r.failed()) {
            out.error = r.error;
            return out;
        }
        if (!r.statusOk()) {
            out.outcome = ApiReply<T>::BadStatus;
            return out;
        }
        try {
            out.record = parse(r.bytes);
            out.outcome = ApiReply<T>::Parsed;
        } catch (const ParseError& e) {
            out.error = e.message();
        }
        return out;
    }

    QNetworkAccessManager* manager() const { return m_manager; }

private:
    void watch(QNetworkReply* reply, QObject* context, Done onDone);
    QNetworkAccessManager* m_manager;
};
