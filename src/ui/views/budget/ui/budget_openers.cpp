/*
 * Creates the budget screen, without a parent, as a plain QWidget.
 */
#include "ui/views/budget/ui/budget_openers.h"

#include "ui/views/budget/ui/budget_screen.h"

namespace BudgetOpeners {

QWidget* budget(const ProjectScope& scope) {
    return new BudgetScreen(scope);
}

} // namespace BudgetOpeners
