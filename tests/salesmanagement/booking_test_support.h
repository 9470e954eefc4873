#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QtTest>

#include "fixture.h"
#include "sample_data.h"
#include "ui/shared/page_scaffold.h"
#include "utils/logging.h"

// What the booking screens' tests share: the sample service, the state of a page's loads and its `ready` lines.
namespace BookingTest {

inline void sampleData(Fixture& f) {
    installSampleData(f.service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                      QStringLiteral(KELMAREN_SAMPLE_DIR "/media"));
    f.signIn();
    f.navigator->resize(1300, 1800);
}

inline StateStack::State stateOf(QWidget* page) {
    return page->findChild<StateStack*>()->state();
}

// A port nothing listens on.
inline quint16 closedPort() {
    TestService probe;
    probe.start();
    return probe.port();
}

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

private:
    bool m_wasOn;
};

} // namespace BookingTest
