/*
 * Turns a reply body into GetAllLegal through the shared parseBody template.
 */
#include "modules/legal/records/get_all_legal_response.h"

get_all_legal_response::GetAllLegal getAllLegalFromJson(const QByteArray& body) {
    return parseBody<get_all_legal_response::GetAllLegal>(body);
}
