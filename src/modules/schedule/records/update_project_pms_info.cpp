/*
 * Parses the body of the project dates reply into its records.
 */
#include "modules/schedule/records/update_project_pms_info.h"

UpdateProjectPmsInfo updateProjectPmsInfoFromJson(const QByteArray& body) {
    return parseBody<UpdateProjectPmsInfo>(body);
}
