#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "core/project_scope.h"

// The account-management screens other modules open, each with the arguments it takes after the scope.
namespace AccountsOpeners {
// The approval lists.
QWidget* accountManagement(const ProjectScope& scope);
// The goods-received notes of one purchase order.
QWidget* grnListing(const ProjectScope& scope, const QString& orderId);
// The read-only purchase-order document.
QWidget* poPreview(const ProjectScope& scope, const QString& orderId, const QString& poNo);
// The work-order document.
QWidget* woPreview(const ProjectScope& scope, const QString& woOrderId, const QString& woOrderNo,
                   const QString& status);
// A vendor's payments and dues.
QWidget* vendorPayments(const ProjectScope& scope, const QString& venderId, const QString& venderName,
                        const std::optional<QString>& gradeId, bool fromBudget);
} // namespace AccountsOpeners
