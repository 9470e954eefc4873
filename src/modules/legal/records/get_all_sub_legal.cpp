/*
 * Turns a reply body into GetAllSubLegal through the shared parseBody template.
 */
#include "modules/legal/records/get_all_sub_legal.h"

get_all_sub_legal::GetAllSubLegal getAllSubLegalFromJson(const QByteArray& body) {
    return parseBody<get_all_sub_legal::GetAllSubLegal>(body);
}
