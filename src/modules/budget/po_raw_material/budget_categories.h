#pragma once

#include "modules/budget/budget_tables.h"

// The raw-material (purchase-order) budget by category.
class BudgetCategories final : public CategoriesPage {
    Q_OBJECT
public:
    BudgetCategories(const ProjectScope& scope, const QList<ArrBudgetCost>& costLines);
};
