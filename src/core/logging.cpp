#include "core/logging.h"

#include <QElapsedTimer>
#include <cstdio>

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
const bool clockStarted = (processClock(), true);

Startup::Sink sink = nullptr;
constexpr char readyProperty[] = "kelmarenReadyWritten";

} // namespace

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
    marked->setProperty(readyProperty, true);
    milestone("ready", QString::fromLatin1(screen->metaObject()->className()));
}

void setSink(Sink s) {
    sink = s;
}

} // namespace Startup
