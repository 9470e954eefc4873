/*
 * Runs the shared body parser for the reply to creating an item.
 */
#include "modules/schedule/records/add_pms_response.h"

AddPmsResponse addPmsResponseFromJson(const QByteArray& body) {
    return parseBody<AddPmsResponse>(body);
}
