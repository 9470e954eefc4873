/*
 * Supplies the default factories for certification, work types and quantities. Each call builds a
 * new screen and passes no parent, which leaves its placement and ownership to the caller.
 */
#include "ui/views/finishing/new_finishing/finishing_routes.h"

#include "ui/views/finishing/new_finishing/add_finishing.h"
#include "ui/views/finishing/new_finishing/certify_finishing.h"
#include "ui/views/finishing/new_finishing/inventory_quantification.h"

// The routes are assignable members, so a caller can take these defaults and replace a single one.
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
