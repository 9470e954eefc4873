#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QTcpSocket;
class QTimer;

// Whether the service can be reached. A subscriber hears the status at once, then every change.
class ConnectivityChecker : public QObject {
    Q_OBJECT
public:
    using Listener = std::function<void(bool connected)>;
    explicit ConnectivityChecker(QObject* parent = nullptr);
    ~ConnectivityChecker() override;

    // The subscription ends when the returned object is deleted (or its context dies).
    QObject* subscribe(QObject* context, Listener listener);
    std::optional<bool> lastStatus() const { return m_last; }

protected:
    // Starts one probe; the result comes back through setStatus.
    virtual void probe() = 0;
    // Called when the first subscriber arrives and after the last one leaves.
    virtual void setWatching(bool) {}
    void setStatus(bool connected);

private:
    struct Sub {
        QPointer<QObject> token;
        Listener listener;
        bool heard = false;
    };
    void prune();
    QList<Sub> m_subs;
    std::optional<bool> m_last;
};

// Probes the service host with a TCP connection every 10 seconds (10-second time-out).
class TcpConnectivityChecker final : public ConnectivityChecker {
    Q_OBJECT
public:
    explicit TcpConnectivityChecker(const QUrl& serviceUrl, QObject* parent = nullptr);

protected:
    void probe() override;
    void setWatching(bool on) override;

private:
    QString m_host;
    quint16 m_port;
    QTimer* m_timer;
    QPointer<QTcpSocket> m_socket;
};
