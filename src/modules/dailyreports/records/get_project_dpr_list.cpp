/*
 * Parses the JSON body of a daily report listing into typed records.
 */
#include "modules/dailyreports/records/get_project_dpr_list.h"

GetProjectDprList getProjectDprListFromJson(const QByteArray& body) {
    return parseBody<GetProjectDprList>(body);
}
