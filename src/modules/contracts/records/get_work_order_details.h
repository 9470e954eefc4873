/*
 * Describes the reply behind a single work order: its debits, the figures of its header, its
 * contract items and the totals. Parsing starts at the outer "Response" object and goes down
 * through the io() of each nested struct. The ContractorDetail items are also what the certify
 * screen works on, read together with the order's type.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <type_traits>

#include "core/json_date_time.h"
#include "core/json_record.h"

namespace get_work_order_details {

// One debit booked against the work order.
struct DiscountArr {
    Text discount_amount;
    Text discount_image;
    Text discount_description;
    QDateTime discount_add_date; // written back as its date alone
    template <class Io> void io(Io& f) {
        f.numberText("discount_amount", discount_amount);
        f.text("discount_image", discount_image);
        f.text("discount_description", discount_description);
        // The final true selects the date-only form; the certification dates of
        // get_completed_percentage_list are given without it.
        requiredDateTimeField(f, "discount_add_date", discount_add_date, true);
    }
};

// The money and tax figures of the order. They come from the reply as they are, with no sum
// checked or worked out here.
struct HeaderPart {
    Text value_one;
    Text value_two;
    Text value_total;
    Text gst_percentage;
    Text discount_amount;
    Text retention_percentage;
    Text retention_amount;
    Text sub_total;
    Text gst_amount;
    Text wo_type_order; // "0" by percentage; anything else (or none) by quantity
    Text wo_tds;
    Text wo_tds_percentage; // "0" when absent or null
    template <class Io> void io(Io& f) {
        f.numberText("value_one", value_one);
        f.numberText("value_two", value_two);
        f.numberText("value_total", value_total);
        f.numberText("gst_percentage", gst_percentage);
        f.numberText("discount_amount", discount_amount);
        f.numberText("retention_percentage", retention_percentage);
        f.numberText("retention_amount", retention_amount);
        f.numberText("sub_total", sub_total);
        f.numberText("gst_amount", gst_amount);
        f.text("wo_type_order", wo_type_order);
        f.text("wo_tds", wo_tds);
        f.numberText("wo_tds_percentage", wo_tds_percentage);
        // The default is filled in on reading and left out of the writer's build of this template,
        // so writing does not change the record. A reply with a null "wo_tds_percentage" yields
        // "0", while "5" stays "5". A record that was never read keeps none.
        if constexpr (!std::is_same_v<Io, JsonWriter>)
            if (!wo_tds_percentage)
                wo_tds_percentage = QStringLiteral("0");
    }
};

// One contract item.
struct ContractorDetail {
    Text trans_id;
    Text name;
    Text header_name;
    Text id;
    Text type;
    Text check_type_id;
    Text key;
    // The contracted figure: a percentage or a quantity, depending on the order's wo_type_order.
    Text percentage;
    Text wo_rate;
    Text amount;
    Text wo_unit_name;
    // The part of percentage done so far, in the same unit; the certify screen draws its progress
    // bar from the two.
    Text percentage_completed;
    // This flag and the two below are texts that may be none, so compare them with strings and not
    // as booleans.
    Text is_paid;
    Text is_completed;
    Text is_requested;
    // The money that goes with percentage_completed, as amount goes with percentage.
    Text amount_completed;
    template <class Io> void io(Io& f) {
        f.text("trans_id", trans_id);
        f.text("name", name);
        f.text("header_name", header_name);
        f.text("id", id);
        f.text("type", type);
        f.text("check_type_id", check_type_id);
        f.text("key", key);
        f.numberText("percentage", percentage);
        f.numberText("wo_rate", wo_rate);
        f.numberText("amount", amount);
        f.text("wo_unit_name", wo_unit_name);
        f.numberText("percentage_completed", percentage_completed);
        f.text("is_paid", is_paid);
        f.text("is_completed", is_completed);
        f.text("is_requested", is_requested);
        f.numberText("amount_completed", amount_completed);
    }
};

// A smaller set than the TotalBar of the contract lists: it has no discount_amount, which sits in
// HeaderPart instead.
struct TotalBar {
    Text total_amount;
    Text work_done;
    Text total_paid;
    Text payables;
    template <class Io> void io(Io& f) {
        f.numberText("total_amount", total_amount);
        f.text("work_done", work_done);
        f.numberText("total_paid", total_paid);
        f.numberText("payables", payables);
    }
};

struct ResponseGetWorkOrderDetails {
    Text error_code;
    Text msg;
    QList<DiscountArr> discount_arr;
    HeaderPart header_part;
    QList<ContractorDetail> contractor_details;
    TotalBar total_bar;
    Text pay_btn_active;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        // Takes NullFails, as contractor_details does below.
        f.requiredList("discount_arr", discount_arr, ListRule::NullFails);
        f.requiredObject("header_part", header_part);
        f.requiredList("contractor_details", contractor_details, ListRule::NullFails);
        f.requiredObject("total_bar", total_bar);
        f.text("pay_btn_active", pay_btn_active);
    }
};

// The outer object of the body, with the whole reply under "Response".
struct GetWorkOrderDetails {
    ResponseGetWorkOrderDetails Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_work_order_details

using get_work_order_details::ContractorDetail;
using get_work_order_details::DiscountArr;
using get_work_order_details::GetWorkOrderDetails;
using get_work_order_details::HeaderPart;
using get_work_order_details::ResponseGetWorkOrderDetails;

GetWorkOrderDetails getWorkOrderDetailsFromJson(const QByteArray& body);
