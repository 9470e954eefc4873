// The start-up benchmark's slow line: a TCP relay on 127.0.0.1 to a service on 127.0.0.1 that adds a round trip
// of the given length to every exchange, as a distant service would. Bytes go each way half a round trip late,
// and a new connection carries nothing to the service before a whole round trip has passed (its handshake).
//
//   kelmaren-bench-delay-proxy <service-port> <round-trip-ms> <lifetime-s>
//
// Prints "http://127.0.0.1:<port>" once it listens. Loopback only, at most kMaxLinks connections at a time, and it
// ends by itself after <lifetime-s> seconds (at most ten minutes).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>

namespace {

constexpr int kMaxLinks = 64;
constexpr int kMaxLifetimeS = 600;

QElapsedTimer g_clock;

// Bytes bound one way, each chunk with the time it may go out.
class Lane final : public QObject {
public:
    explicit Lane(QTcpSocket* to)
        : m_to(to) {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Lane::flush);
    }
    void push(QByteArray bytes, qint64 at) {
        m_chunks.push_back({at, std::move(bytes)});
        if (!m_timer.isActive())
            flush();
    }
    bool empty() const { return m_chunks.empty(); }
    // Runs once every chunk has gone out.
    std::function<void()> drained;

private:
    void flush() {
        const qint64 now = g_clock.elapsed();
        while (!m_chunks.empty() && m_chunks.front().first <= now) {
            if (m_to)
                m_to->write(m_chunks.front().second);
            m_chunks.pop_front();
        }
        if (!m_chunks.empty())
            m_timer.start(int(m_chunks.front().first - now));
        else if (drained)
            drained();
    }
    QPointer<QTcpSocket> m_to;
    std::deque<std::pair<qint64, QByteArray>> m_chunks;
    QTimer m_timer;
};

// One client connection and its own connection to the service.
class Link final : public QObject {
public:
    Link(QTcpSocket* client, quint16 servicePort, int roundTripMs, QObject* parent)
        : QObject(parent)
        , m_client(client)
        , m_service(new QTcpSocket(this))
        , m_up(m_service)
        , m_down(client)
        , m_handshakeEnds(g_clock.elapsed() + roundTripMs)
        , m_half(roundTripMs / 2) {
        client->setParent(this);
        m_service->connectToHost(QHostAddress::LocalHost, servicePort);
        connect(client, &QTcpSocket::readyRead, this,
                [this] { m_up.push(m_client->readAll(), std::max(g_clock.elapsed(), m_handshakeEnds) + m_half); });
        connect(m_service, &QTcpSocket::readyRead, this,
                [this] { m_down.push(m_service->readAll(), g_clock.elapsed() + m_half); });
        // A side that closes closes the other once what it sent has arrived.
        connect(client, &QTcpSocket::disconnected, this, [this] { closeAfter(m_up, m_service); });
        connect(m_service, &QTcpSocket::disconnected, this, [this] { closeAfter(m_down, m_client); });
        connect(client, &QTcpSocket::errorOccurred, this, [this] { closeAfter(m_up, m_service); });
        connect(m_service, &QTcpSocket::errorOccurred, this, [this] { closeAfter(m_down, m_client); });
    }

private:
    void closeAfter(Lane& lane, QTcpSocket* other) {
        auto close = [this, other] {
            other->disconnectFromHost();
            if (m_client->state() == QAbstractSocket::UnconnectedState &&
                m_service->state() == QAbstractSocket::UnconnectedState)
                deleteLater();
            else
                QTimer::singleShot(1000, this, [this] { deleteLater(); });
        };
        if (lane.empty())
            close();
        else
            lane.drained = close;
    }

    QTcpSocket* m_client;
    QTcpSocket* m_service;
    Lane m_up;
    Lane m_down;
    const qint64 m_handshakeEnds;
    const int m_half;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    g_clock.start();
    bool portOk = false, rttOk = false, lifeOk = false;
    const quint16 servicePort = argc == 4 ? QByteArray(argv[1]).toUShort(&portOk) : 0;
    const int roundTripMs = argc == 4 ? QByteArray(argv[2]).toInt(&rttOk) : 0;
    const int lifetimeS = argc == 4 ? QByteArray(argv[3]).toInt(&lifeOk) : 0;
    if (!portOk || !rttOk || !lifeOk || servicePort == 0 || roundTripMs < 0 || roundTripMs > 10000 || lifetimeS <= 0) {
        std::fprintf(stderr, "usage: %s <service-port> <round-trip-ms> <lifetime-s>\n", argv[0]);
        return 2;
    }
    QTimer::singleShot(std::min(lifetimeS, kMaxLifetimeS) * 1000, &app, &QCoreApplication::quit);

    QTcpServer server;
    server.setMaxPendingConnections(kMaxLinks);
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket* client = server.nextPendingConnection()) {
            if (server.findChildren<Link*>(Qt::FindDirectChildrenOnly).size() >= kMaxLinks) {
                client->abort();
                client->deleteLater();
                continue;
            }
            new Link(client, servicePort, roundTripMs, &server);
        }
    });
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "kelmaren-bench-delay-proxy: cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    std::printf("http://127.0.0.1:%u\n", unsigned(server.serverPort()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
