#pragma once

#include "modules/budget/budget_tables.h"

// The contract lines over budget, across all categories; neither the budget type id nor the title is read.
class ContractOverBudgetScreen final : public LinesPage {
    Q_OBJECT
public:
    ContractOverBudgetScreen(const ProjectScope& scope, const QString& budgetTypeId, const QString& title);
};
