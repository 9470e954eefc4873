/*
 * Parses a reply body into GetPaymentDetailsStatus by way of parseBody.
 */
#include "modules/accounts/records/get_payment_details_status.h"

GetPaymentDetailsStatus getPaymentDetailsStatusFromJson(const QByteArray& body) {
    return parseBody<GetPaymentDetailsStatus>(body);
}
