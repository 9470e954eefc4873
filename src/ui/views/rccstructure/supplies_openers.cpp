#include "ui/views/rccstructure/supplies_openers.h"

#include "ui/views/PurchaseOrder/request_purchase_order_view.h"
#include "ui/views/accountmanagement/grn_listing_view.h"

QWidget* openRequestPurchaseOrderView(const ProjectScope& scope, const QString& slabName, const QString& typeName,
                                      const QString& typeId) {
    return new RequestPurchaseOrderView(scope, slabName, typeName, typeId, {});
}

QWidget* openGrnListingView(const ProjectScope& scope, const QString& orderId) {
    return new GrnListingView(scope, orderId);
}
