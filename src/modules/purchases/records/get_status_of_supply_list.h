/*
 * Describes one page of the supply list: purchase orders with their lines and vendor phones, the
 * towers, and the offset that comes with the page. GetPoStatusOfSupply wraps the response, which
 * holds the orders, and each order holds its own OrderDetail and VenderPhone entries. The io
 * methods tie every member to its JSON key and also decide how strictly it is read: requiredList
 * and requiredObject for what has to be there, text and list for what may be missing.
 */
#pragma once

#include <QList>

#include "core/json_record.h"

namespace get_status_of_supply_list {

// Both members are plain QString read with textOrEmpty, so a missing id or name cannot be told
// from an empty one, unlike the Text members of the other records.
struct TowarList {
    QString towar_id;
    QString towar_name;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("towar_id", towar_id);
        f.textOrEmpty("towar_name", towar_name);
    }
};

struct VenderPhone {
    Text vender_name;
    Text vender_phone_number;
    template <class Io> void io(Io& f) {
        f.text("vender_name", vender_name);
        f.text("vender_phone_number", vender_phone_number);
    }
};

// One ordered line; the quantities are decimal numbers as text.
struct OrderDetail {
    Text casting_unit;
    Text grade_type_name;
    Text grade_type_id;
    // The spelling follows the JSON key, as in vender_name and chalan_complet_status; a key string
    // corrected in io would no longer match the reply.
    Text supplie_id;
    Text order_quantity;
    Text casting_for;
    Text unit_price;
    Text casting_unit_name;
    Text casting_unit_id;
    Text delivery_quantity;
    template <class Io> void io(Io& f) {
        f.text("casting_unit", casting_unit);
        f.text("grade_type_name", grade_type_name);
        f.text("grade_type_id", grade_type_id);
        f.text("supplie_id", supplie_id);
        // The two quantities and the price go through numberText but stay text, so code that
        // calculates with them has to convert them first and handle a missing value.
        f.numberText("order_quantity", order_quantity);
        f.text("casting_for", casting_for);
        f.numberText("unit_price", unit_price);
        f.text("casting_unit_name", casting_unit_name);
        f.text("casting_unit_id", casting_unit_id);
        f.numberText("delivery_quantity", delivery_quantity);
    }
};

// One purchase order a supplier has to deliver.
struct RccBookingHistory {
    Text casting_unit;
    Text grn_active;
    Text project_id_fk;
    Text supplier_from;
    Text po_sign_date;
    Text order_remark;
    Text remarks;
    Text chalan_complet_status;
    Text po_approve_status;
    Text po_approve_by;
    Text user_id_fk;
    Text po_created_at;
    Text invoice_amount;
    Text gst_per;
    Text order_status;
    // Not the same field as order_deliver_date further down: the reply has a key for each, and
    // they are read separately. The same holds for checked_by and po_checked_by.
    Text order_delivery_date;
    // The order has quantities of its own beside those of its lines in order_details; nothing here
    // adds up or compares the two.
    Text order_quantity;
    Text order_id;
    Text grade_name;
    Text grade_unit;
    Text grade_type_name;
    Text casting_date;
    Text casting_for;
    Text slab_id_fk;
    Text po_no;
    Text vender_id_fk;
    Text po_status;
    Text po_amount;
    QList<VenderPhone> vender_phone;
    Text vender_name;
    Text raised_by;
    Text order_deliver_date;
    Text slab_name;
    Text project_name;
    QList<OrderDetail> order_details;
    Text checked_by;
    Text delivery_quantity;
    Text po_checked_by_date;
    Text po_checked_by;
    template <class Io> void io(Io& f) {
        f.text("casting_unit", casting_unit);
        f.text("grn_active", grn_active);
        f.text("project_id_fk", project_id_fk);
        f.text("supplier_from", supplier_from);
        f.text("po_sign_date", po_sign_date);
        f.text("order_remark", order_remark);
        f.text("remarks", remarks);
        f.text("chalan_complet_status", chalan_complet_status);
        f.text("po_approve_status", po_approve_status);
        f.text("po_approve_by", po_approve_by);
        f.text("user_id_fk", user_id_fk);
        f.text("po_created_at", po_created_at);
        f.numberText("invoice_amount", invoice_amount);
        f.numberText("gst_per", gst_per);
        f.text("order_status", order_status);
        f.text("order_delivery_date", order_delivery_date);
        f.numberText("order_quantity", order_quantity);
        f.text("order_id", order_id);
        f.text("grade_name", grade_name);
        f.text("grade_unit", grade_unit);
        f.text("grade_type_name", grade_type_name);
        f.text("casting_date", casting_date);
        f.text("casting_for", casting_for);
        f.text("slab_id_fk", slab_id_fk);
        f.text("po_no", po_no);
        f.text("vender_id_fk", vender_id_fk);
        f.text("po_status", po_status);
        f.numberText("po_amount", po_amount);
        // vender_phone and order_details are the only members of an order that have to be present;
        // every other one may be missing, so a reader has to provide a fallback for it.
        f.requiredList("vender_phone", vender_phone);
        f.text("vender_name", vender_name);
        f.text("raised_by", raised_by);
        f.text("order_deliver_date", order_deliver_date);
        f.text("slab_name", slab_name);
        f.text("project_name", project_name);
        f.requiredList("order_details", order_details);
        f.text("checked_by", checked_by);
        f.numberText("delivery_quantity", delivery_quantity);
        f.text("po_checked_by_date", po_checked_by_date);
        f.text("po_checked_by", po_checked_by);
    }
};

// The orders are required but the towers are not, so a page may come without towar_list. offset is
// text like the other plain fields and may be missing as well.
struct ResponseGetPoStatusOfSupply {
    Text error_code;
    Text msg;
    Text offset;
    QList<RccBookingHistory> rcc_booking_history;
    QList<TowarList> towar_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("offset", offset);
        f.requiredList("rcc_booking_history", rcc_booking_history);
        f.list("towar_list", towar_list);
    }
};

struct GetPoStatusOfSupply {
    ResponseGetPoStatusOfSupply Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_status_of_supply_list

using get_status_of_supply_list::GetPoStatusOfSupply;
using get_status_of_supply_list::ResponseGetPoStatusOfSupply;

// Only the two outer types are brought into the global namespace above. The order history uses an
// RccBookingHistory of its own without a qualifier, so the one here is best named with its
// namespace.
GetPoStatusOfSupply getPoStatusOfSupplyFromJson(const QByteArray& body);
