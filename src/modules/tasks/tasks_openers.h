#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"

// The task manager, as other modules open it.
namespace TasksOpeners {
// Tasks and meetings.
QWidget* taskManager(const ProjectScope& scope);
} // namespace TasksOpeners
