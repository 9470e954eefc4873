/*
 * Hands the body of the reply to parseBody, which fills the record.
 */
#include "modules/accounts/records/get_project_account_management_new.h"

GetProjectAccountManagementNew getProjectAccountManagementNewFromJson(const QByteArray& body) {
    return parseBody<GetProjectAccountManagementNew>(body);
}
