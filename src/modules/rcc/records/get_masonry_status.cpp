/*
 * Turns the body of a masonry status reply into a GetMasonryStatus via parseBody.
 */
#include "modules/rcc/records/get_masonry_status.h"

GetMasonryStatus getMasonryStatusFromJson(const QByteArray& body) {
    return parseBody<GetMasonryStatus>(body);
}
