/*
 * Turns the bytes of a reply into GetLabReportOk through parseBody.
 */
#include "models/getLabReportOk.h"

GetLabReportOk getLabReportOkFromJson(const QByteArray& body) {
    return parseBody<GetLabReportOk>(body);
}
