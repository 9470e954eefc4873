/*
 * Creates the finishing screen for a project scope and returns it as a plain QWidget.
 */
#include "ui/views/finishing/new_finishing/finishing_openers.h"

#include "ui/views/finishing/new_finishing/finishing_management.h"

namespace FinishingOpeners {

QWidget* finishing(const ProjectScope& scope) {
    return new FinishingManagement(scope);
}

} // namespace FinishingOpeners
