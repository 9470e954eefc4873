/*
 * Lets parseBody turn a reply body into GetPoStatusOfSupply.
 */
#include "modules/purchases/records/get_status_of_supply_list.h"

GetPoStatusOfSupply getPoStatusOfSupplyFromJson(const QByteArray& body) {
    return parseBody<GetPoStatusOfSupply>(body);
}
