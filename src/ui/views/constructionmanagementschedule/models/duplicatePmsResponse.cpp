/*
 * Parses a reply body into a DuplicatePmsResponse through the parseBody template.
 */
#include "ui/views/constructionmanagementschedule/models/duplicatePmsResponse.h"

DuplicatePmsResponse duplicatePmsResponseFromJson(const QByteArray& body) {
    return parseBody<DuplicatePmsResponse>(body);
}
