/*
 * Parses the JSON body of a booking details reply into records.
 */
#include "modules/dailyreports/records/rcc_booking_details.h"

RccBookingDetails rccBookingDetailsFromJson(const QByteArray& body) {
    return parseBody<RccBookingDetails>(body);
}
