/*
 * Creates the tenant management list for a scope, leaving its ownership to the caller.
 */
#include "ui/views/tenantManagement/bookings_openers.h"

#include "ui/views/tenantManagement/tenant_management_list.h"

namespace BookingsOpeners {

QWidget* tenantManagement(const ProjectScope& scope) {
    return new TenantManagementList(scope);
}

} // namespace BookingsOpeners
