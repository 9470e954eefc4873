#include "models/get_project_management.h"

ProjectManagement ProjectManagementFromJson(const QString& body) {
    return parseBody<ProjectManagement>(body);
}
