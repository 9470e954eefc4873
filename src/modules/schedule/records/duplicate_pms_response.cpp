/*
 * Runs the shared body parser for the reply to duplicating an item.
 */
#include "modules/schedule/records/duplicate_pms_response.h"

DuplicatePmsResponse duplicatePmsResponseFromJson(const QByteArray& body) {
    return parseBody<DuplicatePmsResponse>(body);
}
