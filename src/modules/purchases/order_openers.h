#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"

// The account-management screens the order lists open.
namespace OrderOpeners {
// The goods-received notes of one purchase order.
QWidget* grnListing(const ProjectScope& scope, const QString& orderId);
// The read-only purchase-order document.
QWidget* poPreview(const ProjectScope& scope, const QString& orderId, const QString& poNo);
} // namespace OrderOpeners
