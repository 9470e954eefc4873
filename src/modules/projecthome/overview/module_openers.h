#pragma once

#include <QWidget>
#include <functional>

#include "core/project_scope.h"

// The screens of other modules that the overview's "View More" links and the profit-and-loss boxes open, one
// function each. Each reads the scope in its screen's own argument order.
namespace ModuleOpeners {
// RccStructure: project id, towarId, project name, tower name.
QWidget* openRccStructure(const ProjectScope& scope);
// AccountManagementView: project id, towarId, project name, origin ("Project"), tower name.
QWidget* openAccountManagement(const ProjectScope& scope);
// MyContractsView: project id, towarId, project name, origin ("Project"), tower name.
QWidget* openMyContracts(const ProjectScope& scope);
// Permissions: project id, towarId, project name, tower name.
QWidget* openPermissions(const ProjectScope& scope);
// BudgetScreen: project id, towarId, project name, tower name.
QWidget* openBudgetScreen(const ProjectScope& scope);
// SalesManagementView: project id, towarId, project name, origin ("Project"), tower name.
QWidget* openSalesManagement(const ProjectScope& scope);
} // namespace ModuleOpeners

// Where each link of the overview and the profit-and-loss page leads; a null opener leads nowhere.
struct ModuleRoutes {
    using Open = std::function<QWidget*(const ProjectScope&)>;
    Open rccStructure = ModuleOpeners::openRccStructure;
    Open accountManagement = ModuleOpeners::openAccountManagement;
    Open myContracts = ModuleOpeners::openMyContracts;
    Open permissions = ModuleOpeners::openPermissions;
    Open budgetScreen = ModuleOpeners::openBudgetScreen;
    Open salesManagement = ModuleOpeners::openSalesManagement;
};

// Pushes what `open` makes for `scope` above the page of `from`; nothing is done when that page returns.
void openModule(QWidget* from, const ModuleRoutes::Open& open, const ProjectScope& scope);
// The scope as a module screen that takes an origin word is opened from a project with.
ProjectScope fromProject(ProjectScope scope);
// The scope of a module screen without an origin word.
ProjectScope withoutOrigin(ProjectScope scope);
