/*
 * Creates the finishing screen without a parent, leaving its ownership to the caller.
 */
#include "modules/finishing/finishing_openers.h"

#include "modules/finishing/finishing_management.h"

namespace FinishingOpeners {

QWidget* finishing(const ProjectScope& scope) {
    return new FinishingManagement(scope);
}

} // namespace FinishingOpeners
