#pragma once

#include "modules/budget/budget_tables.h"

// The contract (work-order) budget by category.
class BudgetWoCategories final : public CategoriesPage {
    Q_OBJECT
public:
    BudgetWoCategories(const ProjectScope& scope, const QList<ArrBudgetCost>& costLines);
};
