/*
 * Creates the legal, permissions and plans screens for a project scope. Each call returns a new
 * screen as a plain QWidget, without a parent, for the caller to place.
 */
#include "ui/views/legal/legal_openers.h"

#include "ui/views/legal/legal_screen.h"
#include "ui/views/permission/permissions.h"
#include "ui/views/planselevation/planelevation.h"

namespace LegalOpeners {

QWidget* legal(const ProjectScope& scope) {
    return new LegalScreen(scope);
}

QWidget* permissions(const ProjectScope& scope) {
    return new Permissions(scope);
}

QWidget* plansAndElevation(const ProjectScope& scope) {
    return new PlansAndElevation(scope);
}

} // namespace LegalOpeners
