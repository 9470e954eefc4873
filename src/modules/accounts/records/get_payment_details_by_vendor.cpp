/*
 * Parses a reply body into GetPaymentDetailsByVendor by way of parseBody.
 */
#include "modules/accounts/records/get_payment_details_by_vendor.h"

GetPaymentDetailsByVendor getPaymentDetailsByVendorFromJson(const QByteArray& body) {
    return parseBody<GetPaymentDetailsByVendor>(body);
}
