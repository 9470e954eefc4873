#pragma once

#include "modules/budget/budget_tables.h"

// The raw-material lines of a category (an empty category id: of all categories).
class BudgetListScreen final : public LinesPage {
    Q_OBJECT
public:
    BudgetListScreen(const ProjectScope& scope, const QString& budgetTypeId, const QString& title);
};
