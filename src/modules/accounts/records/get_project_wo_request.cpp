/*
 * Hands the body of the reply to parseBody, which fills the record.
 */
#include "modules/accounts/records/get_project_wo_request.h"

GetProjectWoRequest getProjectWoRequestFromJson(const QByteArray& body) {
    return parseBody<GetProjectWoRequest>(body);
}
