/*
 * Delegates to the shared challan parser, whose record types are aliased here.
 */
#include "modules/accounts/records/get_po_viewchallan.h"

GetPoViewChallan getPoViewChallanFromJson(const QByteArray& body) {
    return getPoChallanListFromJson(body);
}
