/*
 * Parses a reply body into AddPmsResponse through the shared parseBody template.
 */
#include "models/add_pms_response.h"

AddPmsResponse addPmsResponseFromJson(const QByteArray& body) {
    return parseBody<AddPmsResponse>(body);
}
