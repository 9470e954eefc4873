#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"

struct AppServices;

// The construction schedule, as other modules open it, and what they may clear of its state.
namespace ScheduleOpeners {
// A tower's schedule; the set-up form first when the tower has none.
QWidget* schedule(const ProjectScope& scope, bool isSetupNotDone);
// Drops the schedule held for the last tower and its open items, before another schedule opens.
void forgetTowerSchedule(AppServices& services);
// Drops the timeline and open items once the schedule has closed.
void forgetTimeline(AppServices& services);
} // namespace ScheduleOpeners
