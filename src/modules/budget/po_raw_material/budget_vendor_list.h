#pragma once

#include "modules/budget/budget_tables.h"

// The vendors of one raw-material line; the totals come from the line's figures handed in.
class BudgetVenderList final : public VendorsPage {
    Q_OBJECT
public:
    BudgetVenderList(const ProjectScope& scope, const QString& gradeId, const project_budget_list::BudgetList& line,
                     const Text& estTotal, const Text& purchaseAmount, double costToIncur, const Text& overBudget);
};
