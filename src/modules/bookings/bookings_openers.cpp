#include "modules/bookings/bookings_openers.h"

#include "modules/bookings/booking_details_view.h"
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

QWidget* documents(const ProjectScope& scope, const QString& ownerId, const QString& flatFundingType,
                   const QString& mode, const QString& tenantName, const QString& plotSalesFlag) {
    return new ViewDocumentsView(scope, ownerId, flatFundingType, mode, tenantName, plotSalesFlag);
}

} // namespace BookingsOpeners
