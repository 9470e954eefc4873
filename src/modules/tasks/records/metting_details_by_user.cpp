/*
 * Turns a reply body into a MettingDetailsByUser by way of parseBody.
 */
#include "modules/tasks/records/metting_details_by_user.h"

MettingDetailsByUser mettingDetailsByUserFromJson(const QByteArray& body) {
    return parseBody<MettingDetailsByUser>(body);
}
