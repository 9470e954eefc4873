#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <functional>

// A local HTTP(S) service on 127.0.0.1: canned replies per path and a log of every request received.
class TestService final : public QAbstractHttpServer {
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body{};
        int delayMs = 0;
        QList<QPair<QByteArray, QByteArray>> headers{}; // further headers (Location, Set-Cookie)
        int trickleMs = 0;                              // > 0: the body goes out one byte at a time, this far apart
        qsizetype cutAt = -1; // >= 0: the whole length is announced, this many bytes sent, then the line closed
        bool reset = false;   // the request is read and logged, then the connection is reset without a reply
    };
    struct Part {
        QString name;
        QString fileName; // empty for text fields
        QByteArray contentType;
        QByteArray data;
    };
    struct Request {
        QString path;
        QByteArray method;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QList<QPair<QString, QString>> fields; // form fields, or the text parts of a multipart body
        QList<Part> files;                     // file parts of a multipart body
        QByteArray header(const QByteArray& name) const;
        QString field(const QString& name) const;
        QStringList fieldNames() const;
        bool isMultipart() const;
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit TestService(QObject* parent = nullptr);
    // Listens on 127.0.0.1 (port 0: any free port); with tls, serves the test certificate.
    bool start(quint16 port = 0, bool tls = false);
    QString baseUrl() const;
    quint16 port() const { return m_port; }

    // `operation` is a name after "/kelmaren-new/ws-" or a whole path starting with "/".
    void setReply(const QString& operation, const Reply& reply);
    void setJson(const QString& operation, const QByteArray& json, int status = 200, int delayMs = 0);
    void setHandler(const QString& operation, Handler handler);
    // What answers `operation` now (null when nothing does), so a test can change what it sends.
    Handler handler(const QString& operation) const { return m_handlers.value(pathOf(operation)); }
    // Answers every path without a reply of its own.
    void setFallback(Handler handler) { m_fallback = std::move(handler); }

    QList<Request> requests() const { return m_requests; }
    QList<Request> requestsTo(const QString& operation) const;
    Request lastRequest(const QString& operation) const;
    // Whether a request to `operation` carried `field` = `value`. Asks sent one after the other on their own
    // connections may arrive in either order, so the last one taken is not always the last one sent.
    bool received(const QString& operation, const QString& field, const QString& value) const;
    int count(const QString& operation) const { return static_cast<int>(requestsTo(operation).size()); }
    void clearLog() { m_requests.clear(); }

    static QString pathOf(const QString& operation);
    static QSslCertificate certificate();
    // Makes every new TLS connection of this process trust the test certificate.
    static void trustCertificate();

signals:
    void requestReceived(const QString& path);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    QHash<QString, Handler> m_handlers;
    Handler m_fallback;
    QList<Request> m_requests;
    quint16 m_port = 0;
    bool m_tls = false;
};

// Parses a form-encoded body, keeping the order.
QList<QPair<QString, QString>> parseFormBody(const QByteArray& body);
