/*
 * Turns the body of a project home reply into its record.
 */
#include "core/records/get_project_management.h"

ProjectManagement ProjectManagementFromJson(const QByteArray& body) {
    return parseBody<ProjectManagement>(body);
}
