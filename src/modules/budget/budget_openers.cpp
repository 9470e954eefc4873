/*
 * Lets other modules open the budget without its screen class.
 */
#include "modules/budget/budget_openers.h"

#include "modules/budget/budget_screen.h"

namespace BudgetOpeners {

QWidget* budget(const ProjectScope& scope) {
    return new BudgetScreen(scope);
}

} // namespace BudgetOpeners
