/*
 * Turns the body of a contractor reply into report records.
 */
#include "modules/dailyreports/records/get_project_dpr_contractor.h"

GetProjectDprContractor getProjectDprContractorFromJson(const QByteArray& body) {
    return parseBody<GetProjectDprContractor>(body);
}
