/*
 * Parses a reply body into GetGrnList by way of parseBody.
 */
#include "modules/accounts/records/get_grn_list.h"

GetGrnList getGrnListFromJson(const QByteArray& body) {
    return parseBody<GetGrnList>(body);
}
