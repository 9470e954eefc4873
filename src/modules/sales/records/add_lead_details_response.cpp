/*
 * Parses the reply to a saved lead into its record.
 */
#include "modules/sales/records/add_lead_details_response.h"

add_lead_details_response::AddLeadDetailsResponse addLeadDetailsResponseFromJson(const QByteArray& body) {
    return parseBody<add_lead_details_response::AddLeadDetailsResponse>(body);
}
