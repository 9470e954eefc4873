/*
 * Reads the body of a certification history reply into its records through parseBody.
 */
#include "modules/contracts/records/get_completed_percentage_list.h"

GetCompletedPercentageList getCompletedPercentageListFromJson(const QByteArray& body) {
    return parseBody<GetCompletedPercentageList>(body);
}
