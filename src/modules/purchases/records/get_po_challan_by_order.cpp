/*
 * Reads a reply body into GetPoChallanByOrder by way of parseBody.
 */
#include "modules/purchases/records/get_po_challan_by_order.h"

GetPoChallanByOrder getPoChallanByOrderFromJson(const QByteArray& body) {
    return parseBody<GetPoChallanByOrder>(body);
}
