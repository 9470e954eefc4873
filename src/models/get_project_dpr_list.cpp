/*
 * Turns the bytes of a reply into GetProjectDprList through parseBody.
 */
#include "models/get_project_dpr_list.h"

GetProjectDprList getProjectDprListFromJson(const QByteArray& body) {
    return parseBody<GetProjectDprList>(body);
}
