/*
 * Turns the body of an excavation choices reply into records.
 */
#include "modules/dailyreports/records/get_default_excavation_list.h"

GetDefaultExcavationList getDefaultExcavationListFromJson(const QByteArray& body) {
    return parseBody<GetDefaultExcavationList>(body);
}
