/*
 * Turns a reply body into PermissionPersionResponse through the shared parseBody template.
 */
#include "modules/legal/records/upload_permission_res.h"

upload_permission_res::PermissionPersionResponse permissionPersionResponseFromJson(const QByteArray& body) {
    return parseBody<upload_permission_res::PermissionPersionResponse>(body);
}
