/*
 * Copies Qt's log messages into an optional file while still handing them to the handler that was
 * there before, and reports start-up milestones with the milliseconds on a process-wide clock. Qt
 * messages come in through toFile and milestones through milestone; both end in writeLine, which
 * holds logMutex while it writes and flushes. Lines reach the file only between a successful open
 * and the next close.
 */
#include "core/logging.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <cstdio>
#include <memory>

// Off unless enabled, e.g. QT_LOGGING_RULES="kelmaren.network=true".
Q_LOGGING_CATEGORY(lcNetwork, "kelmaren.network", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "kelmaren.app", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStartup, "kelmaren.startup", QtWarningMsg)

namespace {
// Started during static initialisation, before main runs.
const QElapsedTimer& processClock() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}
// Without this initialiser the clock would start at the first elapsedMs call, and that first
// milestone would read about 0.
const bool clockStarted = (processClock(), true);

Startup::Sink sink = nullptr;
constexpr char readyProperty[] = "kelmarenReadyWritten";

} // namespace

namespace {

QMutex logMutex;
// Null while no file is open; touched only with logMutex held.
std::unique_ptr<QFile> logFile;
QtMessageHandler earlierHandler = nullptr;

const char* kindOf(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "";
}

void writeLine(const QByteArray& line) {
    const QMutexLocker lock(&logMutex);
    if (!logFile)
        return;
    logFile->write(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toLatin1() + ' ' + line + '\n');
    // Flushed at once: the log is read after a crash or a hang too.
    logFile->flush();
}

void toFile(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    writeLine(QByteArray(context.category ? context.category : "default") + ' ' + kindOf(type) + ": " +
              message.toUtf8());
    if (earlierHandler)
        earlierHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

} // namespace

namespace LogFile {

QString fromArguments(const QStringList& arguments) {
    const QString option = QStringLiteral("--log-file");
    // Index 0 is the program name. The first match wins, and a trailing "--log-file" with no value
    // after it is passed over, leaving the choice to the environment.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option && i + 1 < arguments.size())
            return arguments[i + 1];
        if (arguments[i].startsWith(option + QLatin1Char('=')))
            return arguments[i].mid(option.size() + 1);
    }
    return qEnvironmentVariable("KELMAREN_LOG_FILE");
}

bool open(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    if (path.isEmpty() || !file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    {
        // The file is in place before the handler is installed, so the first message routed here
        // already has somewhere to go.
        const QMutexLocker lock(&logMutex);
        logFile = std::move(file);
    }
    QtMessageHandler earlier = qInstallMessageHandler(toFile);
    // On a second open the handler found is toFile itself; keeping it as the earlier one would
    // make toFile call itself without end.
    if (earlier != toFile)
        earlierHandler = earlier;
    return true;
}

void close() {
    // The handler goes back first; a milestone written after the reset finds no file and writeLine
    // returns.
    qInstallMessageHandler(earlierHandler);
    earlierHandler = nullptr;
    const QMutexLocker lock(&logMutex);
    logFile.reset();
}

} // namespace LogFile

namespace Startup {

qint64 elapsedMs() {
    (void)clockStarted;
    return processClock().elapsed();
}

void milestone(const char* what, const QString& detail) {
    if (!lcStartup().isInfoEnabled())
        return;
    QByteArray line(what);
    if (!detail.isEmpty())
        line += ' ' + detail.toUtf8();
    line += ' ' + QByteArray::number(elapsedMs());
    // The file line carries the category prefix, while the sink or standard error gets the bare
    // text: "ready", "Plan" at 412 ms gives "ready Plan 412".
    writeLine("kelmaren.startup info: " + line);
    if (sink) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

void ready(const QObject* screen) {
    if (!screen || !lcStartup().isInfoEnabled())
        return;
    // Once per screen opened, not per class: a screen opened twice is ready twice.
    auto* marked = const_cast<QObject*>(screen);
    if (marked->property(readyProperty).toBool())
        return;
    // The mark is a dynamic property of the screen, so it disappears with the object.
    marked->setProperty(readyProperty, true);
    milestone("ready", QString::fromLatin1(screen->metaObject()->className()));
}

void setSink(Sink s) {
    sink = s;
}

} // namespace Startup
