/*
 * Forwards both requests to the purchase-order and account-management openers, so no screen class
 * is named here.
 */
#include "ui/views/rccstructure/supplies_openers.h"

#include "ui/views/PurchaseOrder/purchases_openers.h"
#include "ui/views/accountmanagement/accounts_openers.h"

QWidget* openRequestPurchaseOrderView(const ProjectScope& scope, const QString& slabName, const QString& typeName,
                                      const QString& typeId) {
    // The empty braces pass a default-constructed last argument; the other four keep their order.
    return PurchasesOpeners::requestPurchaseOrder(scope, slabName, typeName, typeId, {});
}

QWidget* openGrnListingView(const ProjectScope& scope, const QString& orderId) {
    return AccountsOpeners::grnListing(scope, orderId);
}
