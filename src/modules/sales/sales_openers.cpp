#include "modules/sales/sales_openers.h"

#include "modules/sales/sales_management_view.h"

namespace SalesOpeners {

QWidget* salesManagement(const ProjectScope& scope) {
    return new SalesManagementView(scope);
}

} // namespace SalesOpeners
