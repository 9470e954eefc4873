#pragma once

#include "modules/budget/budget_tables.h"

// The raw-material lines over budget, across all categories; the budget type id is not sent.
class RawMaterialOverBudget final : public LinesPage {
    Q_OBJECT
public:
    RawMaterialOverBudget(const ProjectScope& scope, const QString& budgetTypeId, const QString& title);
};
