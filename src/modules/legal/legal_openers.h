#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"

// The legal, permission and plan screens other modules open.
namespace LegalOpeners {
// The legal documents.
QWidget* legal(const ProjectScope& scope);
// The statutory permissions.
QWidget* permissions(const ProjectScope& scope);
// The plans and elevations.
QWidget* plansAndElevation(const ProjectScope& scope);
} // namespace LegalOpeners
