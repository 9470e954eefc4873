#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "modules/projecthome/records/profit_loss_response.h"

namespace ProfitLossRules {
// The budget opens only once it is approved ("budget_status" "2").
bool budgetOpens(const std::optional<profit_loss_response::BudgetDetails>& details);
// The two lines of the result band: the gross result from the first result line, the figure per square foot
// from the second (the label alone when there is none).
QString grossLine(const QList<profit_loss_response::InventryCostly>& results);
QString perSqftLine(const QList<profit_loss_response::InventryCostly>& results);
} // namespace ProfitLossRules
