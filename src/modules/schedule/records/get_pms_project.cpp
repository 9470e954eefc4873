/*
 * Runs the shared body parser for the reply listing schedule templates.
 */
#include "modules/schedule/records/get_pms_project.h"

GetyPmsProjectResponse getyPmsProjectResponseFromJson(const QByteArray& body) {
    return parseBody<GetyPmsProjectResponse>(body);
}
