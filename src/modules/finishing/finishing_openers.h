#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"

// The finishing work, as other modules open it.
namespace FinishingOpeners {
// Exterior and interior finishing.
QWidget* finishing(const ProjectScope& scope);
} // namespace FinishingOpeners
