/*
 * Turns the body of a saved report reply into records.
 */
#include "modules/dailyreports/records/get_edit_dpr_response.h"

GetEditDprResponse getEditDprResponseFromJson(const QByteArray& body) {
    return parseBody<GetEditDprResponse>(body);
}
