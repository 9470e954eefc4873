/*
 * Each opener returns a new screen as a plain QWidget, without giving it a parent, so callers need
 * not know the screen classes.
 */
#include "modules/legal/legal_openers.h"

#include "modules/legal/legal_screen.h"
#include "modules/legal/permissions.h"
#include "modules/legal/plans_and_elevation.h"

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
