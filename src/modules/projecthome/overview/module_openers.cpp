/*
 * Makes the pages that the overview's links lead to by handing the project scope to each module's
 * own opener. The ModuleRoutes defaults point at these functions, and openModule calls the one it
 * is given and pushes the resulting page.
 */
#include "modules/projecthome/overview/module_openers.h"

#include "modules/accounts/accounts_openers.h"
#include "modules/budget/budget_openers.h"
#include "modules/contracts/contracts_openers.h"
#include "modules/legal/legal_openers.h"
#include "modules/rcc/rcc_openers.h"
#include "modules/sales/sales_openers.h"
#include "ui/frame/placeholder_page.h"
#include "ui/navigation/navigator.h"

namespace ModuleOpeners {

QWidget* openRccStructure(const ProjectScope& scope) {
    return RccOpeners::rccStructure(scope);
}

QWidget* openAccountManagement(const ProjectScope& scope) {
    return AccountsOpeners::accountManagement(scope);
}

QWidget* openMyContracts(const ProjectScope& scope) {
    return ContractsOpeners::myContracts(scope);
}

QWidget* openPermissions(const ProjectScope& scope) {
    return LegalOpeners::permissions(scope);
}

QWidget* openBudgetScreen(const ProjectScope& scope) {
    return BudgetOpeners::budget(scope);
}

QWidget* openSalesManagement(const ProjectScope& scope) {
    return SalesOpeners::salesManagement(fromProject(scope));
}

} // namespace ModuleOpeners

// The navigator is looked up before the page is made, so no page is left without an owner when
// there is none. An opener that returns null pushes nothing.
void openModule(QWidget* from, const ModuleRoutes::Open& open, const ProjectScope& scope) {
    Navigator* navigator = Navigator::of(from);
    if (!navigator || !open)
        return;
    if (QWidget* page = open(scope))
        navigator->push(page);
}

// Works on its own copy, so the caller's scope keeps its origin.
ProjectScope fromProject(ProjectScope scope) {
    scope.origin = QStringLiteral("Project");
    return scope;
}

ProjectScope withoutOrigin(ProjectScope scope) {
    scope.origin.clear();
    return scope;
}
