#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "core/project_scope.h"

// The contract screens other modules open.
namespace ContractsOpeners {
// The contract list.
QWidget* myContracts(const ProjectScope& scope);
// One work order's contract.
QWidget* contractDetail(const ProjectScope& scope, const QString& workOrderId,
                        const std::optional<QString>& workOrderNo, const QString& title);
// One company's work orders.
QWidget* contractSubList(const ProjectScope& scope, const QString& companyId, const QString& gradeId,
                         const QString& companyType, const QString& title);
} // namespace ContractsOpeners
