#pragma once

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <algorithm>

#include "core/logging.h"

// The `ready` milestones written while it lives.
class ReadyLog {
public:
    ReadyLog()
        : m_wasOn(lcStartup().isInfoEnabled()) {
        lines().clear();
        Startup::setSink([](const QByteArray& line) {
            if (line.startsWith("ready "))
                lines() << line;
        });
        // The category object itself is not const; only the accessor hands it out so.
        const_cast<QLoggingCategory&>(lcStartup()).setEnabled(QtInfoMsg, true);
    }
    ~ReadyLog() {
        Startup::setSink(nullptr);
        const_cast<QLoggingCategory&>(lcStartup()).setEnabled(QtInfoMsg, m_wasOn);
    }
    Q_DISABLE_COPY_MOVE(ReadyLog)
    static QList<QByteArray>& lines() {
        static QList<QByteArray> written;
        return written;
    }
    // How many lines say screen `name` is ready.
    static qsizetype count(const QByteArray& name) {
        const QByteArray start = "ready " + name + ' ';
        return std::count_if(lines().cbegin(), lines().cend(),
                             [&](const QByteArray& l) { return l.startsWith(start); });
    }

private:
    bool m_wasOn;
};
