/*
 * Builds the purchase-order request page and the status-of-supply page and returns them as plain
 * QWidget pointers, so callers need neither view's header; no parent is passed, leaving ownership
 * to the caller.
 */
#include "ui/views/PurchaseOrder/purchases_openers.h"

#include "ui/views/PurchaseOrder/request_purchase_order_view.h"
#include "ui/views/statusofsupply/status_of_supply_view.h"

namespace PurchasesOpeners {

QWidget* requestPurchaseOrder(const ProjectScope& scope, const QString& slabName, const QString& presetTypeName,
                              const QString& presetTypeId, const QString& vendMagicLink) {
    return new RequestPurchaseOrderView(scope, slabName, presetTypeName, presetTypeId, vendMagicLink);
}

QWidget* statusOfSupply(const ProjectScope& scope) {
    return new StatusOfSupplyView(scope);
}

} // namespace PurchasesOpeners
