/*
 * Parses a reply body into the typed record of a broker's bookings.
 */
#include "core/records/get_broker_details.h"

get_broker_details::GetBrokerDetails getBrokerDetailsFromJson(const QByteArray& body) {
    return parseBody<get_broker_details::GetBrokerDetails>(body);
}
