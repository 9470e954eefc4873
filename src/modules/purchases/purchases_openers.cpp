/*
 * Creates the request form and the supply page without a parent, so the caller has to place or
 * delete what it gets, and needs neither view's header to do so.
 */
#include "modules/purchases/purchases_openers.h"

#include "modules/purchases/request_purchase_order_view.h"
#include "modules/purchases/status_of_supply_view.h"

namespace PurchasesOpeners {

QWidget* requestPurchaseOrder(const ProjectScope& scope, const QString& slabName, const QString& presetTypeName,
                              const QString& presetTypeId, const QString& vendMagicLink) {
    return new RequestPurchaseOrderView(scope, slabName, presetTypeName, presetTypeId, vendMagicLink);
}

QWidget* statusOfSupply(const ProjectScope& scope) {
    return new StatusOfSupplyView(scope);
}

} // namespace PurchasesOpeners
