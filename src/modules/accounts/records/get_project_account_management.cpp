/*
 * Parses a reply body into GetProjectAccountManagement by way of parseBody.
 */
#include "modules/accounts/records/get_project_account_management.h"

GetProjectAccountManagement getProjectAccountManagementFromJson(const QByteArray& body) {
    return parseBody<GetProjectAccountManagement>(body);
}
