#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"

// The shell's screens other modules open.
namespace SigninOpeners {
// The project's team.
QWidget* teamList(const ProjectScope& scope);
} // namespace SigninOpeners
