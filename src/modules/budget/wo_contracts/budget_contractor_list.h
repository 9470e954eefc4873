/*
 * Declares a final VendorsPage that adds only a constructor and overrides nothing, so its
 * behaviour after construction is that of the base.
 */
#pragma once

#include "modules/budget/budget_tables.h"

// The contracting companies of one contract line.
class BudgetContractrList final : public VendorsPage {
    Q_OBJECT
public:
    BudgetContractrList(const ProjectScope& scope, const QString& budgetTypeId,
                        const wo_budget_list::BudgetWoList& line, const Text& overBudget, const Text& budgetWoId,
                        const Text& budgetWoType);
};
