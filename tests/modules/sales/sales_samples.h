#pragma once

#include <QSize>
#include <QStringList>

#include "core/project_scope.h"
#include "fixture.h"
#include "sample_data.h"
#include "screen_reads.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/app_text.h"

// What the sales screen tests share: the sample project's two towers and the sample service's replies.
namespace SalesSamples {

using ScreenReads::texts;
using ScreenReads::visibleNames;

inline ProjectScope towerA() {
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), QStringLiteral("Project"),
            QStringLiteral("Tower A")};
}

// Tower 12: the plots, and the tower whose lead contacts are masked.
inline ProjectScope plotsPhase() {
    return {QStringLiteral("101"), QStringLiteral("12"), QStringLiteral("Sahyadri Heights"), QStringLiteral("Project"),
            QStringLiteral("Phase 2 Plots")};
}

// The sample service's replies, a signed-in user and a window of `size`.
inline void sampleData(Fixture& f, QSize size = {1300, 900}) {
    installSampleData(f.service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                      QStringLiteral(KELMAREN_SAMPLE_DIR "/media"));
    f.signIn();
    f.navigator->resize(size);
}

using ScreenReads::stateOf;

} // namespace SalesSamples
