#include "modules/bookings/bookings_openers.h"

#include "modules/bookings/tenant_management_list.h"

namespace BookingsOpeners {

QWidget* tenantManagement(const ProjectScope& scope) {
    return new TenantManagementList(scope);
}

} // namespace BookingsOpeners
