#pragma once

#include <QString>
#include <optional>

#include "core/network_handler.h"
#include "core/records/get_broker_details.h"
#include "core/records/get_flat_list_by_project.h"
#include "modules/bookingforms/booking_hand_over.h"

// The club-membership form's rules, free of widgets: the e-mail test, the checks before a membership goes on,
// its GST and what a reserved membership fills in.
namespace MembershipRules {

// The whole text is one e-mail address (the local part, "@", and an address in brackets or a domain whose last
// label has at least two letters).
bool isValidEmail(const QString& text);

// The texts the checks read, as typed (a text of blanks counts as filled).
struct MemberCheck {
    QString name;
    QString dob;
    bool flatsChosen = false;
    QString mobile;
    QString email;
    QString residential;
    QString correspondence;
    QString period;
    QString amount;
    QString aadhar;
};
// The message of the first check that fails, "" when all pass.
QString firstProblem(const MemberCheck& form);

// The membership amount without "₹", "," and blanks.
QString cleanAmount(const QString& typed);
// The GST on the cleaned amount at the reply's `gst_per`; 0 when either does not read.
double gstOn(const QString& amountText, const std::optional<get_flat_list_by_project::Percentagate>& percentagate);

// What a reserved membership fills in before the flats have loaded.
struct MemberPrefill {
    QString memberType; // "Gold" or "Silver"
    BookingRules::BuyerPrefill buyer;
    std::optional<QString> aadhar;
    double flatAreaTotal = 0;
    QString finishingTypeName;
    QString amountText;
    double gstOnTotal = 0;
    double totalValue = 0;
    // member_dob, spouse_name, spouse_dob, child_name_1, child_name_2, child_1_dob, child_2_dob, wedding_aniversary,
    // residential_address, correspndence_address, exprected_wedding_year, member_ship_period: each when not empty.
    std::optional<get_broker_details::MemberDetail> member;
};
MemberPrefill memberPrefill(const get_broker_details::FlatBuyerRequest& booking);

// What a member booking carries; the rest of its 46 fields are fixed.
struct MemberBooking {
    QString user_id, project_id, towar_id;
    QString buyer_name, flat_value, gst_value, total_value, payment_term_json, buyer_email, buyer_number, flatList;
    QString flat_booking_status, flag_investor, aadhar_no, flat_buyer_id, flat_remark;
    MemberDetails member;
};
// The member booking's fields in the order the service reads them.
Fields memberBookingFields(const MemberBooking& b);

} // namespace MembershipRules
