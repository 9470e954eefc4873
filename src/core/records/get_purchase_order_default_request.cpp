/*
 * Parses the purchase-order defaults and turns requirement rows into the JSON a request sends.
 */
#include "core/records/get_purchase_order_default_request.h"

PurchaseDefaultOrderRequest purchaseDefaultOrderRequestFromJson(const QByteArray& body) {
    return parseBody<PurchaseDefaultOrderRequest>(body);
}

QString bookingDetailsJson(const QList<POformDataArrayList>& rows) {
    return toJson(rows);
}
