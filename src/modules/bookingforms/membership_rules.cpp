/*
 * Turns membership data from one shape into another without keeping state: form texts into a
 * refusal message, an amount and a rate into GST, a stored booking into starting values for the
 * form, and a finished membership into the list of fields to send. Number reading is left to
 * BookingRules and parseNumber, whose empty results become 0 or an empty text here. Each function
 * depends on its arguments alone, so they can be called in any order.
 */
#include "modules/bookingforms/membership_rules.h"

#include <QRegularExpression>

#include "core/number_format.h"
#include "modules/bookingforms/booking_rules.h"

namespace MembershipRules {

namespace {
// Folds a missing text and an empty one into the same empty optional, so the receiver has a single
// case to test.
std::optional<QString> filled(const Text& t) {
    return t && !t->isEmpty() ? std::optional<QString>(*t) : std::nullopt;
}
} // namespace

bool isValidEmail(const QString& text) {
    // Static, so the expression is compiled on the first call and reused afterwards. \A and \z tie
    // it to the whole text, so a trailing line break fails too. A domain of "b.co" passes, while
    // "b.c" fails on its one-letter last label and "b" for want of a dot.
    static const QRegularExpression pattern(QStringLiteral(
        R"(\A(?:(([^<>()[\]\\.,;:\s@"]+(\.[^<>()[\]\\.,;:\s@"]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)"
        R"([0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,})))\z)"));
    return pattern.match(text).hasMatch();
}

// The order of the tests decides which message is shown, as only the first failure is reported.
// Each length test follows the empty test of the same field, so an empty mobile number is reported
// as absent and not as too short.
QString firstProblem(const MemberCheck& f) {
    if (f.name.isEmpty())
        return QStringLiteral("Please enter member name");
    if (f.dob.isEmpty())
        return QStringLiteral("Please enter member date of birth");
    if (!f.flatsChosen)
        return QStringLiteral("Please select flat no from a flat list.");
    if (f.mobile.isEmpty())
        return QStringLiteral("Please enter mobile number.");
    if (f.mobile.size() < 10)
        return QStringLiteral("Mobile number should be 10 digit.");
    if (f.email.isEmpty())
        return QStringLiteral("Please enter email address.");
    if (!isValidEmail(f.email))
        return QStringLiteral("Please enter valid email address format.");
    if (f.residential.isEmpty())
        return QStringLiteral("Please enter Residential Address.");
    if (f.correspondence.isEmpty())
        return QStringLiteral("Please enter Correspondence Address.");
    if (f.period.isEmpty())
        return QStringLiteral("Please enter membership period.");
    if (f.amount.isEmpty())
        return QStringLiteral("Please enter membership amount.");
    if (f.aadhar.isEmpty())
        return QStringLiteral("Please enter Aadhar No.");
    if (f.aadhar.size() < 12)
        return QStringLiteral("Please enter valid Aadhar No.");
    return {};
}

// Goes through the booking form's own cleaning, so both forms strip an amount in the same way.
QString cleanAmount(const QString& typed) {
    return BookingRules::cleanMoney(typed);
}

double gstOn(const QString& amountText, const std::optional<get_flat_list_by_project::Percentagate>& p) {
    const std::optional<double> amount = BookingRules::money(amountText);
    // Both the rates and the gst_per inside them may be absent, and each is tested before it is
    // read.
    const std::optional<double> rate = p && p->gst_per ? parseNumber(*p->gst_per) : std::nullopt;
    if (!amount || !rate)
        return 0;
    // The rate is a percentage, not a fraction: an amount of 50000 at 18 gives 9000.
    return *amount * *rate / 100;
}

MemberPrefill memberPrefill(const get_broker_details::FlatBuyerRequest& b) {
    MemberPrefill out;
    // Only the exact text "0" gives Gold. A missing flag compares unequal to it and so gives
    // Silver, just as "1" does.
    out.memberType = b.flag_investor == QLatin1String("0") ? QStringLiteral("Gold") : QStringLiteral("Silver");
    out.buyer = BookingRules::buyerPrefill(b);
    out.flatAreaTotal = BookingRules::area(b.flat_area.value_or(QString())).value_or(0);
    // Here too a missing value takes the second branch: anything but "1" reads as Finished.
    out.finishingTypeName = b.finshing_type == QLatin1String("1") ? QStringLiteral("Raw") : QStringLiteral("Finished");
    // An amount that does not read leaves the field empty rather than keeping the form from opening.
    if (const std::optional<double> value = BookingRules::money(b.flat_value.value_or(QString())))
        out.amountText = currencyFormat(*value);
    // Taken from the booking as stored, not worked out again with gstOn, so it need not match the
    // current rate.
    out.gstOnTotal = BookingRules::money(b.flat_gst_value.value_or(QString())).value_or(0);
    out.aadhar = filled(b.aadhar_no);
    // A stored "0" skips the parsing and leaves totalValue at its initial 0.
    if (b.flat_total_without_gst != QLatin1String("0"))
        out.totalValue = BookingRules::money(b.flat_total_without_gst.value_or(QString())).value_or(0);
    // first() must not be called on an empty list. Without details the member stays an empty
    // optional, and further entries are ignored.
    if (!b.member_details.isEmpty())
        out.member = b.member_details.first();
    return out;
}

// The keys are passed on letter for letter, so spellings such as "towar_id" and
// "exprected_wedding_year" belong to the agreement with the receiver and must not be tidied on
// this side alone.
Fields memberBookingFields(const MemberBooking& b) {
    // Stands in for the keys a membership has no value for, such as broker_id, so that they are
    // still listed instead of left out.
    const QString none;
    // The member's details are a separate source: aadhar_no comes from the booking but
    // member_aadhar_no from here, so the caller has to fill both.
    const MemberDetails& m = b.member;
    return {{QStringLiteral("user_id"), b.user_id},
            {QStringLiteral("project_id"), b.project_id},
            {QStringLiteral("towar_id"), b.towar_id},
            {QStringLiteral("buyer_name"), b.buyer_name},
            {QStringLiteral("flat_area"), QStringLiteral("1")},
            {QStringLiteral("rate_put"), QStringLiteral("1")},
            {QStringLiteral("flat_value"), b.flat_value},
            {QStringLiteral("flat_market_value"), none},
            {QStringLiteral("brokerage_value"), QStringLiteral("0")},
            {QStringLiteral("sd_value"), QStringLiteral("0")},
            {QStringLiteral("gst_value"), b.gst_value},
            {QStringLiteral("total_value"), b.total_value},
            {QStringLiteral("finshing_type"), QStringLiteral("1")},
            {QStringLiteral("payment_term_type"), QStringLiteral("0")},
            {QStringLiteral("payment_term_json"), b.payment_term_json},
            {QStringLiteral("buyer_email"), b.buyer_email},
            {QStringLiteral("buyer_number"), b.buyer_number},
            {QStringLiteral("podium_id"), none},
            {QStringLiteral("no_of_park"), none},
            {QStringLiteral("flatList"), b.flatList},
            {QStringLiteral("flat_booking_status"), b.flat_booking_status},
            {QStringLiteral("customer_charges"), none},
            {QStringLiteral("flag_investor"), b.flag_investor},
            {QStringLiteral("aadhar_no"), b.aadhar_no},
            {QStringLiteral("pan_no"), none},
            {QStringLiteral("flat_buyer_id"), b.flat_buyer_id},
            {QStringLiteral("parkinglist"), none},
            {QStringLiteral("broker_id"), none},
            {QStringLiteral("broker_percentage"), none},
            {QStringLiteral("flag_stump_cal"), none},
            {QStringLiteral("lead_id"), none},
            {QStringLiteral("flat_remark"), b.flat_remark},
            {QStringLiteral("flat_funding_type"), none},
            {QStringLiteral("member_dob"), m.member_dob},
            {QStringLiteral("spouse_name"), m.spouse_name},
            {QStringLiteral("spouse_dob"), m.spouse_dob},
            {QStringLiteral("child_name_1"), m.child_name_1},
            {QStringLiteral("child_1_dob"), m.child_1_dob},
            {QStringLiteral("child_name_2"), m.child_name_2},
            {QStringLiteral("child_2_dob"), m.child_2_dob},
            {QStringLiteral("wedding_aniversary"), m.wedding_aniversary},
            {QStringLiteral("residential_address"), m.residential_address},
            {QStringLiteral("correspndence_address"), m.correspndence_address},
            {QStringLiteral("exprected_wedding_year"), m.exprected_wedding_year},
            {QStringLiteral("member_ship_period"), m.member_ship_period},
            {QStringLiteral("member_aadhar_no"), m.member_aadhar_no}};
}

} // namespace MembershipRules
