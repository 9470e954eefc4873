/*
 * Turns the body of a slab status reply into a GetLabReportOk via parseBody.
 */
#include "modules/rcc/records/get_lab_report_ok.h"

GetLabReportOk getLabReportOkFromJson(const QByteArray& body) {
    return parseBody<GetLabReportOk>(body);
}
