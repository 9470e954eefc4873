/*
 * Turns a reply body into ProjectPermission through the shared parseBody template.
 */
#include "modules/legal/records/project_permission.h"

project_permission::ProjectPermission projectPermissionFromJson(const QByteArray& body) {
    return parseBody<project_permission::ProjectPermission>(body);
}
