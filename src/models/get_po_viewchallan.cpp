/*
 * Hands the body to getPoChallanListFromJson, so both share one parser.
 */
#include "models/get_po_viewchallan.h"

GetPoViewChallan getPoViewChallanFromJson(const QByteArray& body) {
    return getPoChallanListFromJson(body);
}
