/*
 * Creates the first work-order step without a parent, for the caller to place, passing the links
 * in contractor, vend, consultant order.
 */
#include "modules/workorders/workorders_openers.h"

#include "modules/workorders/work_order_widget.h"

namespace WorkOrdersOpeners {

QWidget* workOrder(const ProjectScope& scope, const QString& contractorMagicLink, const QString& vendMagicLink,
                   const QString& consultantMagicLink) {
    return new WorkOrderWidget(scope, {contractorMagicLink, vendMagicLink, consultantMagicLink});
}

} // namespace WorkOrdersOpeners
