/*
 * Parses a reply body into an UpdateProjectPmsInfo through the parseBody template.
 */
#include "ui/views/constructionmanagementschedule/models/update_project_pms_info.h"

UpdateProjectPmsInfo updateProjectPmsInfoFromJson(const QByteArray& body) {
    return parseBody<UpdateProjectPmsInfo>(body);
}
