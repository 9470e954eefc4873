/*
 * Turns the body of a masonry issue reply into a GetMasonryIssueReport via parseBody.
 */
#include "modules/rcc/records/get_masonry_issue_report.h"

GetMasonryIssueReport getMasonryIssueReportFromJson(const QByteArray& body) {
    return parseBody<GetMasonryIssueReport>(body);
}
