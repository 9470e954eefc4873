/*
 * Parses a reply body into a DeletePmsResponse through the parseBody template.
 */
#include "ui/views/constructionmanagementschedule/models/delete_pms_response.h"

DeletePmsResponse deletePmsResponseFromJson(const QByteArray& body) {
    return parseBody<DeletePmsResponse>(body);
}
