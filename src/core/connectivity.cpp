/*
 * Tells subscribers whether a host accepts a TCP connection. Subscribing starts a probe, and a
 * timer repeats it while subscriptions remain; each result arrives later through setStatus, which
 * decides who hears it. A subscription lives as long as its token object, so dead entries are
 * found by their null token.
 */
#include "core/connectivity.h"

#include <QTcpSocket>
#include <QTimer>

#include "core/logging.h"
#include "core/timing.h"

ConnectivityChecker::ConnectivityChecker(QObject* parent)
    : QObject(parent) {}
ConnectivityChecker::~ConnectivityChecker() = default;

QObject* ConnectivityChecker::subscribe(QObject* context, Listener listener) {
    auto* token = new QObject(context);
    const bool first = m_subs.isEmpty();
    m_subs.append({token, std::move(listener), false});
    // Waits for the event loop, so when one subscriber replaces another in the same turn, the list
    // is not empty by then and watching goes on.
    connect(token, &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, [this] {
            prune();
            if (m_subs.isEmpty())
                setWatching(false);
        });
    });
    if (first)
        setWatching(true);
    probe();
    return token;
}

void ConnectivityChecker::prune() {
    m_subs.removeIf([](const Sub& s) { return s.token.isNull(); });
}

void ConnectivityChecker::setStatus(bool connected) {
    const bool changed = !m_last || *m_last != connected;
    m_last = connected;
    prune();
    // Copies, since a listener may subscribe or cancel while being told.
    const QList<Sub> subs = m_subs;
    // Marked before any listener runs, so a nested setStatus does not take them for newcomers; the
    // copy keeps the old flags, by which a newcomer hears even an unchanged status.
    for (qsizetype i = 0; i < m_subs.size(); ++i)
        m_subs[i].heard = true;
    for (const Sub& s : subs) {
        if (s.token && (changed || !s.heard))
            s.listener(connected);
    }
}

// A port named in the URL wins; without one, http gives 80 and any other scheme 443.
TcpConnectivityChecker::TcpConnectivityChecker(const QUrl& serviceUrl, QObject* parent)
    : ConnectivityChecker(parent)
    , m_host(serviceUrl.host())
    , m_port(static_cast<quint16>(serviceUrl.port(serviceUrl.scheme() == u"http" ? 80 : 443)))
    , m_timer(new QTimer(this)) {
    m_timer->setInterval(Timing::scaled(Timing::connectivityProbeIntervalMs));
    connect(m_timer, &QTimer::timeout, this, &TcpConnectivityChecker::probe);
}

void TcpConnectivityChecker::setWatching(bool on) {
    if (on)
        m_timer->start();
    else
        m_timer->stop();
}

void TcpConnectivityChecker::probe() {
    if (m_socket)
        return; // one probe at a time; its result reaches every subscriber
    auto* socket = new QTcpSocket(this);
    m_socket = socket;
    auto* timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    auto finish = [this, socket](bool ok) {
        if (socket->property("done").toBool())
            return;
        // The first of connection, error and time-out wins, so one probe reports once.
        socket->setProperty("done", true);
        socket->abort();
        // m_socket turns null only when the event loop deletes the socket, and until then probe
        // returns early.
        socket->deleteLater();
        setStatus(ok);
    };
    connect(socket, &QTcpSocket::connected, this, [finish] { finish(true); });
    connect(socket, &QTcpSocket::errorOccurred, this, [finish] { finish(false); });
    connect(timeout, &QTimer::timeout, this, [finish] { finish(false); });
    timeout->start(Timing::scaled(Timing::connectivityProbeTimeoutMs));
    socket->connectToHost(m_host, m_port);
}
