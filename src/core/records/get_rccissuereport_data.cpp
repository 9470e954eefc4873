/*
 * Turns the body of a slab issue reply into its record.
 */
#include "core/records/get_rccissuereport_data.h"

RccIssueReportsData rccIssueReportsDataFromJson(const QByteArray& body) {
    return parseBody<RccIssueReportsData>(body);
}
