#include "ui/views/orderhistory/order_openers.h"

#include "ui/views/accountmanagement/grn_listing_view.h"

namespace OrderOpeners {

QWidget* grnListing(const ProjectScope& scope, const QString& orderId) {
    return new GrnListingView(scope, orderId);
}

QWidget* poPreview(const ProjectScope&, const QString&, const QString&) {
    return nullptr;
}

bool hasPoPreview() {
    return false;
}

} // namespace OrderOpeners
