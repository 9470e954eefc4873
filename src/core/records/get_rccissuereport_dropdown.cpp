/*
 * Turns the body of an issue dropdown reply into its record.
 */
#include "core/records/get_rccissuereport_dropdown.h"

RccIssueReportDropdownData rccIssueReportDropdownDataFromJson(const QByteArray& body) {
    return parseBody<RccIssueReportDropdownData>(body);
}
