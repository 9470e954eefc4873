#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"

// The budget, as other modules open it.
namespace BudgetOpeners {
// The project budget.
QWidget* budget(const ProjectScope& scope);
} // namespace BudgetOpeners
