#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"

// The booking and tenant screens other modules open.
namespace BookingsOpeners {
// The tenant list.
QWidget* tenantManagement(const ProjectScope& scope);
} // namespace BookingsOpeners
