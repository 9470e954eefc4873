/*
 * Parses a reply body into GetPoRequistionForm by way of parseBody.
 */
#include "modules/accounts/records/get_po_requistion_vendor_list.h"

GetPoRequistionForm getPoRequistionFormFromJson(const QByteArray& body) {
    return parseBody<GetPoRequistionForm>(body);
}
