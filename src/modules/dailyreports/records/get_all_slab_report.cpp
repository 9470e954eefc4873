/*
 * Turns the body of a slab report reply into records.
 */
#include "modules/dailyreports/records/get_all_slab_report.h"

GetAllSlabReport getAllSlabReportFromJson(const QByteArray& body) {
    return parseBody<GetAllSlabReport>(body);
}
