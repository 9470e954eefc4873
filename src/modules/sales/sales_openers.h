#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"

// The sales home, as other modules open it.
namespace SalesOpeners {
// The sales home.
QWidget* salesManagement(const ProjectScope& scope);
} // namespace SalesOpeners
