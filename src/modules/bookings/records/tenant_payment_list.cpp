/*
 * Parses a tenant's payment-list reply body into its nested records.
 */
#include "modules/bookings/records/tenant_payment_list.h"

tenant_payment_list::TenantPaymentList tenantPaymentListFromJson(const QByteArray& body) {
    return parseBody<tenant_payment_list::TenantPaymentList>(body);
}
