/*
 * Creates the module's screens on the heap and returns them as plain QWidget pointers, so callers
 * depend on this small interface and not on the screen classes. Each function passes its arguments
 * straight on in constructor order and keeps no state. No parent is given, so the caller has to
 * hand the widget to an owner, or nothing will delete it.
 */
#include "modules/bookings/bookings_openers.h"

#include "modules/bookings/booking_details_view.h"
#include "modules/bookings/booking_listing_view.h"
#include "modules/bookings/cash_flow_view.h"
#include "modules/bookings/sales_buyers_listing_view.h"
#include "modules/bookings/tenant_management_list.h"
#include "modules/bookings/view_documents_view.h"

namespace BookingsOpeners {

QWidget* tenantManagement(const ProjectScope& scope) {
    return new TenantManagementList(scope);
}

QWidget* bookingDetails(const ProjectScope& scope, const QString& title,
                        const get_broker_details::FlatBuyerRequest& booking, const QString& mode,
                        const QString& membershipFlag) {
    return new BookingDetailsView(scope, title, booking, mode, membershipFlag);
}

// Five neighbouring arguments are all QString, so the compiler can't notice two that are swapped;
// a change of order has to be made at the declaration, here and at the callers together.
QWidget* documents(const ProjectScope& scope, const QString& ownerId, const QString& flatFundingType,
                   const QString& mode, const QString& tenantName, const QString& plotSalesFlag) {
    return new ViewDocumentsView(scope, ownerId, flatFundingType, mode, tenantName, plotSalesFlag);
}

QWidget* bookingListing(const ProjectScope& scope, const QString& mode, bool gst, const QString& membershipFlag,
                        const QString& plotSalesFlag) {
    return new BookingListingView(scope, mode, gst, membershipFlag, plotSalesFlag);
}

QWidget* cashFlow(const ProjectScope& scope, bool gst) {
    return new CashFlowView(scope, gst);
}

QWidget* salesBuyersListing(const ProjectScope& scope, const QString& mode, bool gst, const QString& typeId,
                            const QString& totalAmount) {
    return new SalesBuyersListingView(scope, mode, gst, typeId, totalAmount);
}

} // namespace BookingsOpeners
