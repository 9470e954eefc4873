/*
 * Parses a reply body into a GetyPmsProjectResponse through the parseBody template.
 */
#include "ui/views/constructionmanagementschedule/models/get_pms_project.h"

GetyPmsProjectResponse getyPmsProjectResponseFromJson(const QByteArray& body) {
    return parseBody<GetyPmsProjectResponse>(body);
}
