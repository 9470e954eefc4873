/*
 * Turns the body of a monthly report reply into a GetProjectMprList via parseBody.
 */
#include "modules/rcc/records/get_mpr.h"

GetProjectMprList getProjectMprListFromJson(const QByteArray& body) {
    return parseBody<GetProjectMprList>(body);
}
