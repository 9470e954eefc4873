#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QtTest>

#include "core/logging.h"
#include "fixture.h"
#include "ready_log.h"
#include "sample_data.h"
#include "screen_reads.h"
#include "ui/frame/page_scaffold.h"

// What the booking screens' tests share: the sample service, the state of a page's loads and its `ready` lines.
namespace BookingTest {

inline void sampleData(Fixture& f) {
    installSampleData(f.service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                      QStringLiteral(KELMAREN_SAMPLE_DIR "/media"));
    f.signIn();
    f.navigator->resize(1300, 1800);
}

using ScreenReads::stateOf;

// A port nothing listens on.
inline quint16 closedPort() {
    TestService probe;
    probe.start();
    return probe.port();
}

} // namespace BookingTest
