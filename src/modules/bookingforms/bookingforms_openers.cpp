/*
 * Opens this module's screens for callers that know only QWidget: each function constructs one
 * concrete view, passes its arguments on unchanged and returns it without naming a parent, so the
 * caller has to place it and own it.
 */
#include "modules/bookingforms/bookingforms_openers.h"

#include "modules/bookingforms/book_a_sale_form_view.h"
#include "modules/bookingforms/booking_preview.h"
#include "modules/bookingforms/membership_form_view.h"

namespace BookingFormsOpeners {

QWidget* bookASale(const QString& mode, const ProjectScope& scope, const BookASaleNamed& named) {
    return new BookaSaleFormView(mode, scope, named);
}

QWidget* membership(const QString& mode, const ProjectScope& scope, const MembershipNamed& named) {
    return new MembershipFormView(mode, scope, named);
}

QWidget* bookingPreview(const ProjectScope& scope, const get_broker_details::FlatBuyerRequest& booking) {
    return new BookingPreview(scope, booking);
}

} // namespace BookingFormsOpeners
