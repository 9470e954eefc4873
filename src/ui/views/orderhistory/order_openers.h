#pragma once

#include <QString>
#include <QWidget>

#include "utils/project_scope.h"

// The account-management screens the order lists open.
namespace OrderOpeners {
// The goods-received notes of one purchase order.
QWidget* grnListing(const ProjectScope& scope, const QString& orderId);
// The read-only purchase-order document; null while there is no such screen.
QWidget* poPreview(const ProjectScope& scope, const QString& orderId, const QString& poNo);
bool hasPoPreview();
} // namespace OrderOpeners
