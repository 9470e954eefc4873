/*
 * Runs the shared body parser for the reply to deleting an item.
 */
#include "modules/schedule/records/delete_pms_response.h"

DeletePmsResponse deletePmsResponseFromJson(const QByteArray& body) {
    return parseBody<DeletePmsResponse>(body);
}
