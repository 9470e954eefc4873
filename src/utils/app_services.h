#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class NetworkHandler;
class Preferences;
class QTcpSocket;
class QTimer;
class QWidget;

// Opens a URL in the system browser or mail program.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool openUrl(const QUrl& url);
};

// Opens a link from the service only for http, https and, where allowed, mailto.
bool openServiceLink(UrlLauncher& launcher, const QUrl& url, bool allowMailto = false);

// Picks local files; answers through the callback (an empty list when cancelled).
class FilePicker {
public:
    virtual ~FilePicker() = default;
    virtual void pickFiles(QWidget* parent, const QStringList& extensions, bool multiple,
                           std::function<void(const QStringList&)> onPicked);
};

// Compares the store's version of the application; the desktop has no store, so it does nothing.
class StoreVersion {
public:
    virtual ~StoreVersion() = default;
    virtual void checkVersion(const QString& appId, const QString& currentVersion, const QString& country,
                              std::function<void(const QString& storeVersion)> onNewer);
    virtual void openStorePage(const QString& appId);
};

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

// What screens need from the application, handed down through the Navigator.
struct AppServices {
    Preferences* preferences = nullptr;
    NetworkHandler* network = nullptr;
    UrlLauncher* urlLauncher = nullptr;
    FilePicker* filePicker = nullptr;
    StoreVersion* storeVersion = nullptr;
    ConnectivityChecker* connectivity = nullptr;
};
