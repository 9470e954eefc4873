/*
 * Lets the first start for a user and settings file run while later ones hand over to it. A lock
 * file decides who is first; a local socket under the same hashed name carries the request to
 * raise the window. The holder of the lock listens and emits anotherStart, and another start
 * connects, sends its message and calls its other callback. If the holder cannot be reached after
 * repeated attempts, the later start runs as a first one.
 */
#include "single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <utility>

#include "core/logging.h"
#include "core/timing.h"

namespace {

// USER is tried first and USERNAME only when it is empty, which covers both Unix and Windows
// habits.
QString userName() {
    const QString name = qEnvironmentVariable("USER");
    return name.isEmpty() ? qEnvironmentVariable("USERNAME") : name;
}

// A folder of the user's own for the lock and (where sockets are files) the meeting point.
QString privateFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    // The lock file cannot be created in a folder that does not exist.
    QDir().mkpath(dir);
    return dir;
}

constexpr QByteArrayView raiseMessage = "raise\n";
// Counts connection attempts, the first included: 20 attempts have 19 waits between them.
constexpr int instanceAttempts = 20;

} // namespace

SingleInstance::SingleInstance(const QString& settingsFile, QObject* parent)
    : QObject(parent)
    , m_settingsFile(QFileInfo(settingsFile).absoluteFilePath())
    , m_name(serverName(settingsFile)) {
    // Limits access to the socket to the user who runs this process.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // The message is matched without its newline, and other data is ignored. The
                // connection is closed either way.
                if (socket->readAll().contains(raiseMessage.trimmed().toByteArray()))
                    emit anotherStart();
                socket->disconnectFromServer();
            });
        }
    });
}

SingleInstance::~SingleInstance() = default;

// The absolute path makes relative and full spellings of one file meet, and the newline keeps user
// and path apart in the key. Twenty hex digits after the nine-character prefix give 29 characters,
// however long the path is.
QString SingleInstance::serverName(const QString& settingsFile) {
    const QByteArray key = (userName() + QLatin1Char('\n') + QFileInfo(settingsFile).absoluteFilePath()).toUtf8();
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(20));
    return QStringLiteral("kelmaren-") + hash;
}

void SingleInstance::start(std::function<void()> first, std::function<void()> other) {
    m_first = std::move(first);
    m_other = std::move(other);
    const QString folder = privateFolder();
    // Kept as a member because QLockFile releases the lock when it is destroyed.
    m_lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + m_name + QStringLiteral(".lock"));
    // A lock left by a start that crashed is taken over (QLockFile checks that its process is gone).
    if (m_lock->tryLock(0)) {
        // Deferred to the event loop, so neither callback runs inside start(); with this as
        // context, nothing fires once the object is gone.
        QTimer::singleShot(0, this, [this] { listen(); });
        return;
    }
    QTimer::singleShot(0, this, [this] { tell(instanceAttempts); });
}

void SingleInstance::listen() {
    // The lock is ours, so a meeting point still there is a crashed start's.
    QLocalServer::removeServer(m_name);
    // A failed listen is only logged: this start still holds the lock and goes on to run first.
    if (!m_server.listen(m_name))
        qCWarning(lcStartup) << "later starts will open windows of their own:" << m_server.errorString();
    // The member is emptied before the call, so the callback runs at most once.
    if (auto first = std::exchange(m_first, nullptr))
        first();
}

// Makes one attempt with a socket of its own and ends in one of two ways: bytes written means the
// running start was told, an error means a retry with one attempt fewer. At attemptsLeft 1 an
// error ends the retries.
void SingleInstance::tell(int attemptsLeft) {
    auto* socket = new QLocalSocket(this);
    connect(socket, &QLocalSocket::connected, socket,
            [socket] { socket->write(raiseMessage.data(), raiseMessage.size()); });
    connect(socket, &QLocalSocket::bytesWritten, this, [this, socket] {
        // Cuts the signals to this object first, so closing the socket cannot set off the error
        // handler and a further attempt.
        socket->disconnect(this);
        socket->disconnectFromServer();
        socket->deleteLater();
        if (auto other = std::exchange(m_other, nullptr))
            other();
    });
    connect(socket, &QLocalSocket::errorOccurred, this, [this, socket, attemptsLeft] {
        socket->disconnect(this);
        socket->deleteLater();
        // The running start may not be listening yet.
        if (attemptsLeft > 1) {
            QTimer::singleShot(Timing::scaled(Timing::instanceRetryMs), this,
                               [this, attemptsLeft] { tell(attemptsLeft - 1); });
            return;
        }
        // One that holds the store but never answers must not keep the user out.
        qCWarning(lcStartup) << "the running window does not answer; opening another";
        // This start then runs without the lock and without listening for later ones.
        if (auto first = std::exchange(m_first, nullptr))
            first();
    });
    socket->connectToServer(m_name);
}
