#pragma once

#include "modules/budget/budget_tables.h"

// The contract lines of a category (an empty category id: of all categories). The last argument is not read.
class BudgetWoListScreen final : public LinesPage {
    Q_OBJECT
public:
    BudgetWoListScreen(const ProjectScope& scope, const QString& budgetTypeId, const QString& title,
                       const QString& unused);
};
