#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"

// The purchase screens other modules open.
namespace PurchasesOpeners {
// The purchase-order request form, preset to a slab (by its name) and a requirement type where given.
QWidget* requestPurchaseOrder(const ProjectScope& scope, const QString& slabName, const QString& presetTypeName,
                              const QString& presetTypeId, const QString& vendMagicLink);
// The supplies of the project.
QWidget* statusOfSupply(const ProjectScope& scope);
} // namespace PurchasesOpeners
