/*
 * Forwards a purchase order request to the purchases module and a goods-received listing to the
 * accounts module, returning the widget those modules give back.
 */
#include "modules/dailyreports/supplies_openers.h"

#include "modules/accounts/accounts_openers.h"
#include "modules/purchases/purchases_openers.h"

QWidget* openRequestPurchaseOrderView(const ProjectScope& scope, const QString& slabName, const QString& typeName,
                                      const QString& typeId) {
    return PurchasesOpeners::requestPurchaseOrder(scope, slabName, typeName, typeId, {});
}

QWidget* openGrnListingView(const ProjectScope& scope, const QString& orderId) {
    return AccountsOpeners::grnListing(scope, orderId);
}
