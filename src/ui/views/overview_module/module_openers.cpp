#include "ui/views/overview_module/module_openers.h"

#include "ui/navigation/navigator.h"
#include "ui/views/placeholder/placeholder_page.h"

namespace ModuleOpeners {

QWidget* openRccStructure(const ProjectScope&) {
    return new PlaceholderPage(QStringLiteral("R.C.C STRUCTURE"));
}

QWidget* openAccountManagement(const ProjectScope&) {
    return new PlaceholderPage(QStringLiteral("ACCOUNT MANAGEMENT"));
}

QWidget* openMyContracts(const ProjectScope&) {
    return new PlaceholderPage(QStringLiteral("MY CONTRACTS"));
}

QWidget* openPermissions(const ProjectScope&) {
    return new PlaceholderPage(QStringLiteral("PERMISSIONS"));
}

QWidget* openBudgetScreen(const ProjectScope&) {
    return new PlaceholderPage(QStringLiteral("BUDGET"));
}

QWidget* openSalesManagement(const ProjectScope&) {
    return new PlaceholderPage(QStringLiteral("SALES MANAGEMENT"));
}

} // namespace ModuleOpeners

void openModule(QWidget* from, const ModuleRoutes::Open& open, const ProjectScope& scope) {
    Navigator* navigator = Navigator::of(from);
    if (!navigator || !open)
        return;
    if (QWidget* page = open(scope))
        navigator->push(page);
}

ProjectScope fromProject(ProjectScope scope) {
    scope.origin = QStringLiteral("Project");
    return scope;
}

ProjectScope withoutOrigin(ProjectScope scope) {
    scope.origin.clear();
    return scope;
}
