#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "core/project_scope.h"

// The purchase-order request form, preset to a slab (by its name) and a requirement type.
QWidget* openRequestPurchaseOrderView(const ProjectScope& scope, const QString& slabName, const QString& typeName,
                                      const QString& typeId);
// The goods-received notes of one purchase order.
QWidget* openGrnListingView(const ProjectScope& scope, const QString& orderId);

// The screens the material bookings lead to (the openers above, unless replaced).
struct SuppliesRoutes {
    std::function<QWidget*(const ProjectScope&, const QString&, const QString&, const QString&)> requestPurchaseOrder =
        openRequestPurchaseOrderView;
    std::function<QWidget*(const ProjectScope&, const QString&)> grnListing = openGrnListingView;
};
