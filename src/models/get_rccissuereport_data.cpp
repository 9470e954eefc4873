/*
 * Takes the body as a QString and parses it into RccIssueReportsData.
 */
#include "models/get_rccissuereport_data.h"

RccIssueReportsData rccIssueReportsDataFromJson(const QString& body) {
    return parseBody<RccIssueReportsData>(body);
}
