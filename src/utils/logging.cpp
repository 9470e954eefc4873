/*
 * Times startup milestones against one clock and prints them to standard error when the startup
 * category is enabled at info level. Static initialisation starts the clock, so readings count
 * from before main. ready lets the first screen of a class through to milestone, which appends the
 * elapsed time.
 */
#include "utils/logging.h"

#include <QElapsedTimer>
#include <QSet>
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
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

void ready(const QObject* screen) {
    static QSet<QString> seen;
    // Checked before the name is recorded, so a screen that came up while the category was off can
    // still be reported later.
    if (!screen || !lcStartup().isInfoEnabled())
        return;
    const QString name = QString::fromLatin1(screen->metaObject()->className());
    if (seen.contains(name))
        return;
    seen.insert(name);
    milestone("ready", name);
}

} // namespace Startup
