/*
 * Describes the payment-details reply of one flat booking and how it is read and written. Each
 * record's io() lists its keys once for both directions; where the directions differ, the code
 * tests at compile time whether Io is JsonWriter. Dates pass through dateTime(), which turns a
 * text into an optional QDateTime and back, and figures pass through numberText but stay Text.
 * GetBuyerPaymentsDetails is the outermost object, and its optional Response gathers the stages,
 * payments, totals, charges and documents.
 */
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <optional>
#include <type_traits>

#include "core/json_date_time.h"
#include "core/json_record.h"
#include "core/records/get_flat_list_by_project.h"

// The payment details of one flat booking: its payment stages, the payments received, the totals bar, the tax
// figures, the other charges in their groups and the registration documents.
namespace ws_get_buyer_payment_details {

// A date-time key: absent, null or a text that is no date reads as none; a value that is not text fails.
// Written back as the day alone (`dayOnly`) or as ISO-8601 with milliseconds, null when none.
template <class Io> void dateTime(Io& f, const char* key, std::optional<QDateTime>& v, bool dayOnly = false) {
    // Any Io other than JsonWriter is treated as a reader and assigns v, so a second writer type
    // would need adding to this test.
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        // None is still written under its key and not skipped, so the key stays in the output.
        if (!v)
            f.text(key, Text());
        else
            f.text(key, dayOnly ? v->date().toString(QStringLiteral("yyyy-MM-dd")) : v->toString(Qt::ISODateWithMs));
    } else {
        // Starts without a value, so an absent key ends as none and clears whatever v held before.
        Text t;
        f.text(key, t);
        // A day-only field loses its time on the way out: 5 March 2024 14:30 is written as
        // "2024-03-05", and without dayOnly as "2024-03-05T14:30:00.000", with a zone suffix if
        // the value carries one.
        v = readDateText(t);
    }
}
// One payment stage of the booking's payment plan.
struct BuyerPaymentDetail {
    Text mst_flat_payment_id;
    Text flat_buyer_id_fk;
    Text masonry_id_fk;
    // Optional, so test it before use; a stage whose date text can't be read looks the same as one
    // without a date.
    std::optional<QDateTime> flat_payment_date;
    Text flat_payment_test;
    Text flat_payment_percentage;
    Text flat_payment_amount;
    Text flat_gst_per_value;
    Text flat_payment_gst_amount;
    Text flat_payment_order;
    Text flat_payment_active;
    Text flat_payment_done_status; // "1" paid, "2" overdue
    Text payment_force_status;
    std::optional<QDateTime> flat_payment_update_at;
    std::optional<QDateTime> flat_payment_created_at;
    Text flat_payment_demand_send;
    Text flat_payment_select_type;
    Text flat_payment_template_remark;
    Text flat_payment_date_type;
    template <class Io> void io(Io& f) {
        f.text("mst_flat_payment_id", mst_flat_payment_id);
        f.text("flat_buyer_id_fk", flat_buyer_id_fk);
        f.text("masonry_id_fk", masonry_id_fk);
        // The last argument makes this a day without a time when written; the two timestamps
        // further down keep their time.
        dateTime(f, "flat_payment_date", flat_payment_date, true);
        f.text("flat_payment_test", flat_payment_test);
        f.numberText("flat_payment_percentage", flat_payment_percentage);
        f.numberText("flat_payment_amount", flat_payment_amount);
        f.numberText("flat_gst_per_value", flat_gst_per_value);
        f.numberText("flat_payment_gst_amount", flat_payment_gst_amount);
        f.text("flat_payment_order", flat_payment_order);
        // Status and order fields go through text, so they are compared as texts, such as "1", and
        // not as numbers.
        f.text("flat_payment_active", flat_payment_active);
        f.text("flat_payment_done_status", flat_payment_done_status);
        f.text("payment_force_status", payment_force_status);
        dateTime(f, "flat_payment_update_at", flat_payment_update_at);
        dateTime(f, "flat_payment_created_at", flat_payment_created_at);
        f.text("flat_payment_demand_send", flat_payment_demand_send);
        f.text("flat_payment_select_type", flat_payment_select_type);
        f.text("flat_payment_template_remark", flat_payment_template_remark);
        f.text("flat_payment_date_type", flat_payment_date_type);
    }
};

// One payment received against the booking.
struct FlatPaymentHistory {
    Text mst_flat_buyer_payment_id;
    Text flat_buyer_id_fk;
    Text flat_buyer_payment_amount;
    // Kept as a plain string and formatted only when shown, by BookingListRules::paymentDate, so a
    // text that is no date isn't lost on reading.
    QString flat_buyer_payment_date; // "" when absent or null
    Text flat_buyer_payement_mode;
    Text flat_buyer_payment_status;
    std::optional<QDateTime> flat_buyer_payment_update_at;
    std::optional<QDateTime> flat_buyer_payment_created_at;
    Text flat_buyer_payment_remarks;
    Text flat_buyer_payment_type;
    Text custom_charges_id_fk;
    Text demand_note_id_fk;
    // A separate date from flat_buyer_payment_date; the payments screen shows this one as "Payment
    // On" and the other as "Dated On".
    QString payment_date; // "" when absent or null
    Text cumulative_id_fk;
    Text project_bank_id_fk;
    // Unlike the two string dates of this record, this one is parsed, so a text that is no date
    // becomes none and isn't written back.
    std::optional<QDateTime> payment_recived_dt;
    Text flat_buyer_flag;
    Text flat_buyer_delect_status;
    Text flat_payment_request_user_id;
    Text flat_payment_delect_user_id;
    // A raw JSON value, so a text, a number or null can be held alike; check its type before
    // reading it.
    QJsonValue deleted_reson; // kept as it came
    Text flat_buyer_penatilty_status;
    Text flat_panalty_id_fk;
    Text custom_charges_name;
    Text title;
    Text demand_number;
    template <class Io> void io(Io& f) {
        f.text("mst_flat_buyer_payment_id", mst_flat_buyer_payment_id);
        f.text("flat_buyer_id_fk", flat_buyer_id_fk);
        f.numberText("flat_buyer_payment_amount", flat_buyer_payment_amount);
        // textOrEmpty fills a plain QString, which can't tell an absent date from an empty one;
        // the Text fields can be without a value.
        f.textOrEmpty("flat_buyer_payment_date", flat_buyer_payment_date);
        // The key must match the service's spelling letter for letter, here and in the other oddly
        // spelt keys; a corrected key would no longer find its value.
        f.text("flat_buyer_payement_mode", flat_buyer_payement_mode);
        f.text("flat_buyer_payment_status", flat_buyer_payment_status);
        dateTime(f, "flat_buyer_payment_update_at", flat_buyer_payment_update_at);
        dateTime(f, "flat_buyer_payment_created_at", flat_buyer_payment_created_at);
        f.text("flat_buyer_payment_remarks", flat_buyer_payment_remarks);
        f.text("flat_buyer_payment_type", flat_buyer_payment_type);
        f.text("custom_charges_id_fk", custom_charges_id_fk);
        f.text("demand_note_id_fk", demand_note_id_fk);
        f.textOrEmpty("payment_date", payment_date);
        f.text("cumulative_id_fk", cumulative_id_fk);
        f.text("project_bank_id_fk", project_bank_id_fk);
        dateTime(f, "payment_recived_dt", payment_recived_dt, true);
        f.text("flat_buyer_flag", flat_buyer_flag);
        f.text("flat_buyer_delect_status", flat_buyer_delect_status);
        f.text("flat_payment_request_user_id", flat_payment_request_user_id);
        f.text("flat_payment_delect_user_id", flat_payment_delect_user_id);
        // Uses value and not text, so that what came is passed on without being turned into text.
        f.value("deleted_reson", deleted_reson);
        f.text("flat_buyer_penatilty_status", flat_buyer_penatilty_status);
        f.text("flat_panalty_id_fk", flat_panalty_id_fk);
        f.text("custom_charges_name", custom_charges_name);
        f.text("title", title);
        f.text("demand_number", demand_number);
    }
};

// The totals of the booking.
struct PaymentBottomBar {
    Text total_flat_amount;
    Text received;
    Text balance;
    Text overdue;
    template <class Io> void io(Io& f) {
        // The four totals are read as sent; nothing here checks that received and balance add up
        // to the total.
        f.numberText("total_flat_amount", total_flat_amount);
        f.numberText("received", received);
        f.numberText("balance", balance);
        f.numberText("overdue", overdue);
    }
};

// A registration document: its file name in the flat registration folder.
struct ArrRegistrationDoc {
    Text flat_doc_name;
    template <class Io> void io(Io& f) { f.text("flat_doc_name", flat_doc_name); }
};

struct PaymentType {
    Text id;
    Text name;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
    }
};

struct ResponseGetBuyerPaymentsDetails {
    Text error_code;
    Text msg;
    Text flat_area;
    Text flat_rate_cal;
    Text flat_value;
    Text no_of_parking;
    // A list of payment stages, not to be mixed up with buyer_payment_details1 below, which is a
    // single whole number under its own key.
    QList<BuyerPaymentDetail> buyer_payment_details;
    std::optional<PaymentBottomBar> payment_bottom_bar;
    QList<FlatPaymentHistory> flat_payment_history;
    // The only figure in this record held as an integer; being optional, it keeps an absent value
    // apart from 0.
    std::optional<qint64> buyer_payment_details1;
    QList<PaymentType> payment_type;
    // A figure of the booking as a whole; each stage in buyer_payment_details has its own field of
    // the same name.
    Text flat_payment_amount;
    QList<ArrRegistrationDoc> arr_registration_doc;
    Text flat_stump_duty;
    Text flat_gst_amount;
    Text flat_tds_amount;
    Text flat_stump_percentage;
    Text flat_gst_percentage;
    Text flat_tds_percentage;
    Text flat_total_amount_due;
    // The first group is added to the flat value; every further group holds one-time charges.
    QList<QList<get_flat_list_by_project::CustomCharge>> custom_charges;
    // The GST totals are separate keys and are taken as sent, none worked out from the others
    // here.
    Text total_gst_paid;
    Text total_gst_payable;
    Text total_gst_generated;
    Text total_gst_generated_histry;
    Text total_gst_due;
    Text other_charges_flag;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        // The writer puts other_charges_flag second, the order the service reads.
        if constexpr (std::is_same_v<Io, JsonWriter>)
            f.text("other_charges_flag", other_charges_flag);
        f.text("msg", msg);
        f.numberText("flat_area", flat_area);
        f.numberText("flat_rate_cal", flat_rate_cal);
        f.numberText("flat_value", flat_value);
        f.numberText("no_of_parking", no_of_parking);
        f.list("buyer_payment_details", buyer_payment_details);
        f.object("payment_bottom_bar", payment_bottom_bar);
        f.list("flat_payment_history", flat_payment_history);
        // A free function and not a member of Io, as the field is an optional integer and the Io
        // calls around it fill Text.
        wholeNumberField(f, "buyer_payment_details1", buyer_payment_details1);
        f.list("payment_type", payment_type);
        f.numberText("flat_payment_amount", flat_payment_amount);
        f.list("arr_registration_doc", arr_registration_doc);
        // Goes through text while the GST and TDS amounts next to it use numberText, so don't fold
        // it in with them.
        f.text("flat_stump_duty", flat_stump_duty);
        f.numberText("flat_gst_amount", flat_gst_amount);
        f.numberText("flat_tds_amount", flat_tds_amount);
        f.numberText("flat_stump_percentage", flat_stump_percentage);
        f.numberText("flat_gst_percentage", flat_gst_percentage);
        f.numberText("flat_tds_percentage", flat_tds_percentage);
        f.numberText("flat_total_amount_due", flat_total_amount_due);
        // Keeps the groups as a list of lists, since a charge's place in the outer list decides
        // how it counts; flattening it would lose that.
        f.listOfLists("custom_charges", custom_charges);
        f.numberText("total_gst_paid", total_gst_paid);
        f.numberText("total_gst_payable", total_gst_payable);
        f.numberText("total_gst_generated", total_gst_generated);
        f.numberText("total_gst_generated_histry", total_gst_generated_histry);
        f.numberText("total_gst_due", total_gst_due);
        // The reader takes the key here and the writer put it out earlier, so the two opposite
        // tests must stay a pair: each Io then handles the key exactly once.
        if constexpr (!std::is_same_v<Io, JsonWriter>)
            f.text("other_charges_flag", other_charges_flag);
    }
};

struct GetBuyerPaymentsDetails {
    // Empty when the body had no Response, so callers check it before reading any payment or
    // total.
    std::optional<ResponseGetBuyerPaymentsDetails> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace ws_get_buyer_payment_details

ws_get_buyer_payment_details::GetBuyerPaymentsDetails getBuyerPaymentsDetailsFromJson(const QByteArray& body);
