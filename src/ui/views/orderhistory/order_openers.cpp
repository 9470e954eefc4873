#include "ui/views/orderhistory/order_openers.h"

#include "ui/views/accountmanagement/grn_listing_view.h"

namespace OrderOpeners {

QWidget* grnListing(const ProjectScope& scope, const QString& orderId) {
    return new GrnListingView(scope, orderId);
}

} // namespace OrderOpeners
