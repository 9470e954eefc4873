/*
 * Turns the body of an excavation list reply into records.
 */
#include "modules/dailyreports/records/get_excavation_list.h"

GetExcavationList getExcavationListFromJson(const QByteArray& body) {
    return parseBody<GetExcavationList>(body);
}
