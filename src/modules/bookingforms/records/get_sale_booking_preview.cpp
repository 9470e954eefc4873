/*
 * Turns the service's raw answer into a preview record using parseBody.
 */
#include "modules/bookingforms/records/get_sale_booking_preview.h"

get_sale_booking_preview::WebgetSalePreview webgetSalePreviewFromJson(const QByteArray& body) {
    return parseBody<get_sale_booking_preview::WebgetSalePreview>(body);
}
