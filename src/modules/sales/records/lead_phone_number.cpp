/*
 * Parses the reply to a phone number check.
 */
#include "modules/sales/records/lead_phone_number.h"

lead_phone_number::LeadPhoneNumberResponse leadPhoneNumberResponseFromJson(const QByteArray& body) {
    return parseBody<lead_phone_number::LeadPhoneNumberResponse>(body);
}
