/*
 * Builds the two screens an order list can open, both tied to one order id. They are created
 * without a parent, so the receiver must give them an owner.
 */
#include "ui/views/orderhistory/order_openers.h"

#include "ui/views/accountmanagement/grn_listing_view.h"
#include "ui/views/accountmanagement/paymentdue/po_preview_html.h"

namespace OrderOpeners {

QWidget* grnListing(const ProjectScope& scope, const QString& orderId) {
    return new GrnListingView(scope, orderId);
}

QWidget* poPreview(const ProjectScope& scope, const QString& orderId, const QString& poNo) {
    return new PoPreviewHtml(scope, orderId, poNo);
}

} // namespace OrderOpeners
