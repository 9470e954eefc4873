/*
 * Creates one screen per module from a ProjectScope, and shows such a screen through the navigator
 * found from a widget. openModule runs the opener it is given and pushes the page that comes back.
 */
#include "ui/views/overview_module/module_openers.h"

#include "ui/navigation/navigator.h"
#include "ui/views/accountmanagement/account_management_view.h"
#include "ui/views/budget/ui/budget_screen.h"
#include "ui/views/mycontracts/my_contracts_view.h"
#include "ui/views/permission/permissions.h"
#include "ui/views/placeholder/placeholder_page.h"
#include "ui/views/rccstructure/rcc_structure.h"
#include "ui/views/sales/sales_management_view.h"

namespace ModuleOpeners {

QWidget* openRccStructure(const ProjectScope& scope) {
    return new RccStructure(scope);
}

QWidget* openAccountManagement(const ProjectScope& scope) {
    return new AccountManagementView(scope);
}

QWidget* openMyContracts(const ProjectScope& scope) {
    return new MyContractsView(scope);
}

QWidget* openPermissions(const ProjectScope& scope) {
    return new Permissions(scope);
}

QWidget* openBudgetScreen(const ProjectScope& scope) {
    return new BudgetScreen(scope);
}

QWidget* openSalesManagement(const ProjectScope& scope) {
    // The other openers here pass the scope as it came; this screen gets the origin "Project"
    // whatever the caller had set.
    return new SalesManagementView(fromProject(scope));
}

} // namespace ModuleOpeners

void openModule(QWidget* from, const ModuleRoutes::Open& open, const ProjectScope& scope) {
    Navigator* navigator = Navigator::of(from);
    // Checked before the opener runs, so no parentless page is built that nothing would own.
    if (!navigator || !open)
        return;
    if (QWidget* page = open(scope))
        navigator->push(page);
}

// The scope arrives by value, so the caller's own origin stays as it was.
ProjectScope fromProject(ProjectScope scope) {
    scope.origin = QStringLiteral("Project");
    return scope;
}

ProjectScope withoutOrigin(ProjectScope scope) {
    scope.origin.clear();
    return scope;
}
