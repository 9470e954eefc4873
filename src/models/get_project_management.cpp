/*
 * Turns the bytes of a reply into ProjectManagement through parseBody.
 */
#include "models/get_project_management.h"

ProjectManagement ProjectManagementFromJson(const QByteArray& body) {
    return parseBody<ProjectManagement>(body);
}
