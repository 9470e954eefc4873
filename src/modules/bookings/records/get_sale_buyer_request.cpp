/*
 * Parses a reply body holding one page of bookings into records.
 */
#include "modules/bookings/records/get_sale_buyer_request.h"

get_sale_buyer_request::GetSaleBuyerRequest getSaleBuyerRequestFromJson(const QByteArray& body) {
    return parseBody<get_sale_buyer_request::GetSaleBuyerRequest>(body);
}
