/*
 * Builds the default page factories for certification, work types and quantities. Each call
 * creates a new page without passing a parent, so the receiver must give it an owner. The lambdas
 * capture nothing and can be copied freely.
 */
#include "modules/finishing/finishing_routes.h"

#include "modules/finishing/add_finishing.h"
#include "modules/finishing/certify_finishing_screen.h"
#include "modules/finishing/inventory_quantification.h"

FinishingRoutes FinishingRoutes::defaults() {
    FinishingRoutes routes;
    routes.certify = [](const ProjectScope& scope, const CertifyArgs& args) -> QWidget* {
        return new CertifyFinishingScreen(scope, args);
    };
    routes.workTypes = [](const ProjectScope& scope, const QString& type) -> QWidget* {
        return new AddFinishing(scope, type);
    };
    routes.quantities = [](const ProjectScope& scope) -> QWidget* { return new InventoryQuantification(scope); };
    return routes;
}
