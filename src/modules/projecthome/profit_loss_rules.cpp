/*
 * Decides whether the budget may be opened and words the two result lines, taking all input as
 * arguments and keeping no state.
 */
#include "modules/projecthome/profit_loss_rules.h"

#include "modules/projecthome/overview/overview_rules.h"

namespace ProfitLossRules {

bool budgetOpens(const std::optional<profit_loss_response::BudgetDetails>& details) {
    // Absent details count as not approved, and so does any other status.
    return details && details->budget_status == QLatin1String("2");
}

QString grossLine(const QList<profit_loss_response::InventryCostly>& results) {
    const QString label = QStringLiteral("GROSS PROFIT / LOSS : ");
    return results.isEmpty() ? label : label + OverviewRules::moneyOrZero(results.at(0).totalcost);
}

QString perSqftLine(const QList<profit_loss_response::InventryCostly>& results) {
    const QString label = QStringLiteral("Per Sq ft : ");
    // The second entry exists only from a size of two.
    return results.size() < 2 ? label : label + OverviewRules::moneyOrZero(results.at(1).totalcost);
}

} // namespace ProfitLossRules
