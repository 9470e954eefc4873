/*
 * Parses a booking's payment-details reply body into its nested records.
 */
#include "modules/bookings/records/ws_get_buyer_payment_details.h"

ws_get_buyer_payment_details::GetBuyerPaymentsDetails getBuyerPaymentsDetailsFromJson(const QByteArray& body) {
    return parseBody<ws_get_buyer_payment_details::GetBuyerPaymentsDetails>(body);
}
