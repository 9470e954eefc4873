#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"

// The work-order request, as other modules open it.
namespace WorkOrdersOpeners {
// The first step, with the project's invitation links.
QWidget* workOrder(const ProjectScope& scope, const QString& contractorMagicLink, const QString& vendMagicLink,
                   const QString& consultantMagicLink);
} // namespace WorkOrdersOpeners
