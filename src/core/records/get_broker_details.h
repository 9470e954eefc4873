/*
 * Maps one broker's bookings between JSON and typed records. parseBody fills the outer
 * GetBrokerDetails, whose io descends through Response into the booking list and from there into
 * charges, parking places, flats and member details. Each record has one io template that names
 * its keys for both directions, so a field left out of io is neither read nor written. The key
 * order written is that of the calls in io, not of the fields. FlatBuyerRequest is also the
 * booking record of the plot listing, so a change to it alters that reply too.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"
#include "core/records/get_flat_list_by_project.h"
#include "core/records/sales_dates.h"

// The booking of one buyer, as the sales replies carry it and the booking screens receive it whole.
namespace get_broker_details {

// The club-membership details of a booking.
struct MemberDetail {
    Text member_ship_id;
    Text flat_buyer_id_fk;
    Text member_ship_no;
    Text member_form_number;
    // The birth dates, the wedding date and the membership period stay as text and are not parsed
    // here, so code that needs a calendar date must parse them itself and cope with a missing
    // value.
    Text member_dob;
    Text spouse_name;
    Text spouse_dob;
    Text child_name_1;
    Text child_1_dob;
    Text child_name_2;
    Text child_2_dob;
    Text wedding_aniversary;
    Text residential_address;
    Text correspndence_address;
    Text exprected_wedding_year;
    Text member_ship_period;
    Text member_ship_status;
    Text member_start_no;
    Text form_start_no;
    std::optional<QDateTime> member_ship_update_at;
    std::optional<QDateTime> member_ship_created_at;
    template <class Io> void io(Io& f) {
        f.text("member_ship_id", member_ship_id);
        f.text("flat_buyer_id_fk", flat_buyer_id_fk);
        f.text("member_ship_no", member_ship_no);
        f.text("member_form_number", member_form_number);
        f.text("member_dob", member_dob);
        f.text("spouse_name", spouse_name);
        f.text("spouse_dob", spouse_dob);
        f.text("child_name_1", child_name_1);
        f.text("child_1_dob", child_1_dob);
        f.text("child_name_2", child_name_2);
        f.text("child_2_dob", child_2_dob);
        f.text("wedding_aniversary", wedding_aniversary);
        f.text("residential_address", residential_address);
        // The quoted key is what links the field to the JSON, odd spelling included. The member
        // can be renamed freely, but with another string here the value would no longer be found.
        f.text("correspndence_address", correspndence_address);
        f.text("exprected_wedding_year", exprected_wedding_year);
        f.text("member_ship_period", member_ship_period);
        f.text("member_ship_status", member_ship_status);
        f.text("member_start_no", member_start_no);
        f.text("form_start_no", form_start_no);
        // Only these two fields of the record become QDateTime. Being optional, they can stay
        // without a value, so test them before use.
        SalesDates::timestamp(f, "member_ship_update_at", member_ship_update_at);
        SalesDates::timestamp(f, "member_ship_created_at", member_ship_created_at);
    }
};

// One extra charge of a booking (the flat list's charge of the same name has other keys).
struct CustomCharge {
    Text calculated;
    Text charges_id;
    Text collected;
    Text id;
    Text value;
    Text total_value;
    Text name;
    Text charges_gst;
    Text status;
    Text unit;
    template <class Io> void io(Io& f) {
        // Amounts go through numberText, while ids, name, status and unit go through text.
        // charges_gst is also mapped as text here, unlike the GST figures of FlatBuyerRequest.
        f.numberText("calculated", calculated);
        f.text("charges_id", charges_id);
        f.numberText("collected", collected);
        f.text("id", id);
        f.numberText("value", value);
        f.numberText("total_value", total_value);
        f.text("name", name);
        f.text("charges_gst", charges_gst);
        f.text("status", status);
        f.text("unit", unit);
    }
};

// One booking, with its buyer, flat, money, broker and approval data in a single record. Ids,
// flags and money alike are Text, so a figure must be converted before it is computed with, and a
// field without a value must be told apart from one holding "0".
struct FlatBuyerRequest {
    Text flat_buyer_id;
    Text project_id_fk;
    Text flat_id_fk;
    Text user_id_fk;
    Text show_value;
    Text flat_buyer_name;
    Text flat_buyer_name_1;
    Text flat_buyer_number;
    Text flat_buyer_email;
    Text flat_area;
    Text flat_rate_cal;
    Text flat_value;
    Text podium_id_fk;
    Text no_of_parking;
    Text flat_brokerage_value;
    Text flat_stamp_duty_value;
    Text flat_stamp_duty_actual_value;
    Text flat_gst_value;
    Text flat_total_value;
    Text finshing_type;
    Text flat_buyer_payement_type;
    Text flat_approved_by_id;
    Text buyer_flat_status;
    std::optional<QDateTime> buyer_flat_upated_at;
    std::optional<QDateTime> buyer_flat_create_at;
    Text flat_buyer_order_no;
    Text flat_buyer_serial_no;
    // The request, approval and reservation dates are mapped by SalesDates::day, while the two
    // buyer_flat stamps use SalesDates::timestamp. A new date field has to pick the helper that
    // fits its JSON form.
    std::optional<QDateTime> flat_request_date;
    std::optional<QDateTime> flat_approved_date;
    Text flat_allot_letter;
    Text flag_investor;
    Text aadhar_no;
    Text pan_no;
    Text flat_gst_percentage;
    Text flat_stump_percentage;
    Text flat_tds_percentage;
    Text flat_total_without_gst;
    Text flat_buyer_address1;
    Text flat_buyer_address2;
    Text flat_auto_email_send;
    Text request_cancelation_res;
    Text broker_id_fk;
    Text broker_percentage;
    Text flat_aadhar_doc;
    Text flat_pan_doc;
    Text broker_gst_per;
    Text broker_gst_value;
    Text broker_total;
    Text flat_buyer_doc_upload_status;
    Text flat_buyer_towar_id_fk;
    Text flat_market_value;
    Text flag_stump_cal;
    Text flat_funding_type;
    Text flat_booking_remark;
    Text bank_id_fk;
    Text inventry_flat_name;
    Text flat_approved_by_name;
    Text broker_name;
    Text gst_flat_total_value;
    // A list of lists, so code that totals or shows the charges needs two loops, and either level
    // may be empty.
    QList<QList<CustomCharge>> custom_charges;
    Text broker_total_paid;
    QList<get_flat_list_by_project::ParkingList> parking_list;
    // Flats and parking places reuse the records of the flat list, so a key added there appears in
    // bookings too.
    QList<get_flat_list_by_project::FlatList> selected_flat;
    Text doc_upload;
    Text flat_requested_by_name;
    QList<MemberDetail> member_details;
    Text re_approved_reson;
    Text flat_total_value_with_gst;
    Text flat_reserved_by_name;
    std::optional<QDateTime> reserved_date;
    template <class Io> void io(Io& f) {
        f.text("flat_buyer_id", flat_buyer_id);
        f.text("project_id_fk", project_id_fk);
        f.text("flat_id_fk", flat_id_fk);
        f.text("user_id_fk", user_id_fk);
        f.text("show_value", show_value);
        f.text("flat_buyer_name", flat_buyer_name);
        f.text("flat_buyer_name_1", flat_buyer_name_1);
        f.text("flat_buyer_number", flat_buyer_number);
        f.text("flat_buyer_email", flat_buyer_email);
        // numberText marks the keys that hold figures, while ids among them, such as podium_id_fk,
        // use text. Both kinds end in a Text member, so the field's type does not show which call
        // is right.
        f.numberText("flat_area", flat_area);
        f.numberText("flat_rate_cal", flat_rate_cal);
        f.numberText("flat_value", flat_value);
        f.text("podium_id_fk", podium_id_fk);
        f.numberText("no_of_parking", no_of_parking);
        f.numberText("flat_brokerage_value", flat_brokerage_value);
        f.numberText("flat_stamp_duty_value", flat_stamp_duty_value);
        f.numberText("flat_stamp_duty_actual_value", flat_stamp_duty_actual_value);
        f.numberText("flat_gst_value", flat_gst_value);
        f.numberText("flat_total_value", flat_total_value);
        f.text("finshing_type", finshing_type);
        f.text("flat_buyer_payement_type", flat_buyer_payement_type);
        f.text("flat_approved_by_id", flat_approved_by_id);
        f.text("buyer_flat_status", buyer_flat_status);
        SalesDates::timestamp(f, "buyer_flat_upated_at", buyer_flat_upated_at);
        SalesDates::timestamp(f, "buyer_flat_create_at", buyer_flat_create_at);
        f.text("flat_buyer_order_no", flat_buyer_order_no);
        f.text("flat_buyer_serial_no", flat_buyer_serial_no);
        SalesDates::day(f, "flat_request_date", flat_request_date);
        SalesDates::day(f, "flat_approved_date", flat_approved_date);
        f.text("flat_allot_letter", flat_allot_letter);
        f.text("flag_investor", flag_investor);
        f.text("aadhar_no", aadhar_no);
        f.text("pan_no", pan_no);
        f.numberText("flat_gst_percentage", flat_gst_percentage);
        f.numberText("flat_stump_percentage", flat_stump_percentage);
        f.numberText("flat_tds_percentage", flat_tds_percentage);
        f.numberText("flat_total_without_gst", flat_total_without_gst);
        f.text("flat_buyer_address1", flat_buyer_address1);
        f.text("flat_buyer_address2", flat_buyer_address2);
        f.text("flat_auto_email_send", flat_auto_email_send);
        f.text("request_cancelation_res", request_cancelation_res);
        f.text("broker_id_fk", broker_id_fk);
        f.numberText("broker_percentage", broker_percentage);
        f.text("flat_aadhar_doc", flat_aadhar_doc);
        f.text("flat_pan_doc", flat_pan_doc);
        f.numberText("broker_gst_per", broker_gst_per);
        f.numberText("broker_gst_value", broker_gst_value);
        f.numberText("broker_total", broker_total);
        f.text("flat_buyer_doc_upload_status", flat_buyer_doc_upload_status);
        f.text("flat_buyer_towar_id_fk", flat_buyer_towar_id_fk);
        f.numberText("flat_market_value", flat_market_value);
        f.text("flag_stump_cal", flag_stump_cal);
        f.text("flat_funding_type", flat_funding_type);
        f.text("flat_booking_remark", flat_booking_remark);
        f.text("bank_id_fk", bank_id_fk);
        f.text("inventry_flat_name", inventry_flat_name);
        f.text("flat_approved_by_name", flat_approved_by_name);
        f.text("broker_name", broker_name);
        f.numberText("gst_flat_total_value", gst_flat_total_value);
        // The inner entries are this namespace's CustomCharge, not the flat list's type of the
        // same name; the two have different keys and cannot stand in for each other.
        f.listOfLists("custom_charges", custom_charges);
        f.numberText("broker_total_paid", broker_total_paid);
        f.list("parking_list", parking_list);
        f.list("selected_flat", selected_flat);
        f.text("doc_upload", doc_upload);
        f.text("flat_requested_by_name", flat_requested_by_name);
        // member_details is declared before these two fields but mapped after them. The calls
        // decide the written order: re_approved_reson, flat_total_value_with_gst, member_details,
        // then the reserved pair.
        f.text("re_approved_reson", re_approved_reson);
        f.numberText("flat_total_value_with_gst", flat_total_value_with_gst);
        f.list("member_details", member_details);
        // The writer puts reserved_date before flat_reserved_by_name: the order the service reads.
        if constexpr (std::is_same_v<Io, JsonWriter>) {
            SalesDates::day(f, "reserved_date", reserved_date);
            f.text("flat_reserved_by_name", flat_reserved_by_name);
        } else {
            // Both branches must handle the same two keys, since one missing from either would be
            // lost in that direction only.
            f.text("flat_reserved_by_name", flat_reserved_by_name);
            SalesDates::day(f, "reserved_date", reserved_date);
        }
    }
};

// A page of one broker's bookings.
struct GetBrokerDetailsResponse {
    Text error_code;
    Text msg;
    QList<FlatBuyerRequest> flat_buyer_request;
    Text offset;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("flat_buyer_request", flat_buyer_request);
        f.text("offset", offset);
    }
};

struct GetBrokerDetails {
    // Optional, so check that it holds a value before reaching for error_code or the bookings.
    std::optional<GetBrokerDetailsResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_broker_details

// Read the result from the outside in: Response first, then error_code, then flat_buyer_request,
// which may be an empty list even where the other two are in order.
get_broker_details::GetBrokerDetails getBrokerDetailsFromJson(const QByteArray& body);
