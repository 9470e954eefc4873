/*
 * Hands out the work order screen as a plain QWidget, its links packed in the order contractor,
 * vend, consultant.
 */
#include "ui/views/workorder/workorders_openers.h"

#include "ui/views/workorder/workordermain.h"

namespace WorkOrdersOpeners {

QWidget* workOrder(const ProjectScope& scope, const QString& contractorMagicLink, const QString& vendMagicLink,
                   const QString& consultantMagicLink) {
    return new WorkOrderWidget(scope, {contractorMagicLink, vendMagicLink, consultantMagicLink});
}

} // namespace WorkOrdersOpeners
