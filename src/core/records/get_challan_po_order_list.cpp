/*
 * Parses a reply body into the typed list of challans.
 */
#include "core/records/get_challan_po_order_list.h"

GetPoChallanList getPoChallanListFromJson(const QByteArray& body) {
    return parseBody<GetPoChallanList>(body);
}
