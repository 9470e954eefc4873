/*
 * Maps a page of purchase orders to records, along with the vendors and booking types sent beside
 * them. parseBody enters at GetPoDetailsByStatus, and each io passes nested lists on to the io of
 * their element type. A field's read call goes with its member type, so the two must be changed
 * together. Quantities and amounts are kept as text, and the vendor phone list stays raw JSON.
 */
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>

#include "core/json_record.h"

// A page of purchase orders of one approval state, the vendors to filter them by and the booking types.
namespace get_po_details_by_status {

// A list key that must be present and a list, whose entries may be of any kind.
void rawList(JsonReader& f, const char* key, QJsonValue& v);
// Overloading on the reader or writer lets one rawList call in io serve both directions. Writing
// makes no list check, so a value that was never filled goes out as null, which the reading
// overload would reject. It is inline because the body sits in a header that several sources may
// include.
inline void rawList(JsonWriter& f, const char* key, const QJsonValue& v) {
    f.value(key, v);
}

struct Detail {
    Text grade_type_id;
    Text grade_type_name;
    template <class Io> void io(Io& f) {
        f.text("grade_type_id", grade_type_id);
        f.text("grade_type_name", grade_type_name);
    }
};

struct BookingType {
    Text grade_id;
    Text name;
    // Comes through numberText and is stored as text, so convert it before counting with it.
    Text count;
    QList<Detail> details;
    template <class Io> void io(Io& f) {
        f.text("grade_id", grade_id);
        f.text("name", name);
        f.numberText("count", count);
        // A null here is an error, so a booking type without details has to send an empty list.
        f.requiredList("details", details, ListRule::NullFails);
    }
};

// The members are Text, unlike the plain string vender_name of an order, so a comparison between
// the two has to allow for the different types.
struct VenderListPO {
    Text vender_id;
    Text vender_company_name;
    Text vender_name;
    template <class Io> void io(Io& f) {
        f.text("vender_id", vender_id);
        f.text("vender_company_name", vender_company_name);
        f.text("vender_name", vender_name);
    }
};

// One ordered line of an order.
struct OrderDetail {
    // Lines share several field names with the order that holds them, such as casting_unit,
    // grade_name, order_quantity and delivery_quantity. They are read from separate JSON objects,
    // so the line's value and the order's value can differ.
    QString casting_unit;
    QString grade_type_name;
    QString grade_type_id;
    QString supplie_id;
    QString order_quantity;
    QString casting_for;
    QString unit_price;
    QString grade_name;
    QString grade_id;
    QString casting_unit_name;
    QString casting_unit_id;
    QString delivery_quantity;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("casting_unit", casting_unit);
        f.textOrEmpty("grade_type_name", grade_type_name);
        f.textOrEmpty("grade_type_id", grade_type_id);
        f.textOrEmpty("supplie_id", supplie_id);
        // The two quantities and the unit price use numberText, the other fields textOrEmpty. The
        // results are still strings: "9" sorts after "10" unless converted.
        f.numberText("order_quantity", order_quantity);
        f.textOrEmpty("casting_for", casting_for);
        f.numberText("unit_price", unit_price);
        f.textOrEmpty("grade_name", grade_name);
        f.textOrEmpty("grade_id", grade_id);
        f.textOrEmpty("casting_unit_name", casting_unit_name);
        f.textOrEmpty("casting_unit_id", casting_unit_id);
        f.numberText("delivery_quantity", delivery_quantity);
    }
};

// One purchase order.
struct RccBookingHistory {
    QString casting_unit;
    QString project_id_fk;
    QString supplier_from;
    QString po_sign_date;
    QString order_remark;
    QString remarks;
    QString chalan_complet_status;
    QString po_approve_status;
    QString po_approve_by;
    QString user_id_fk;
    QString po_created_at;
    QString invoice_amount;
    QString gst_per;
    QString order_status;
    // Not the same field as order_deliver_date further down. The two keys differ by one letter and
    // are read separately, so one may be filled while the other is empty.
    QString order_delivery_date;
    QString order_quantity;
    QString order_id;
    QString grade_name;
    QString grade_unit;
    QString grade_type_name;
    QString casting_date;
    QString casting_for;
    QString slab_id_fk;
    QString po_no;
    // A list of texts, so an order can carry several documents or none; check that it is not empty
    // before taking the first.
    QList<QString> po_document;
    // This and po_checked_by are the two Text members among the order's strings, and are read with
    // text instead of textOrEmpty.
    Text po_checked_by_date;
    Text po_checked_by;
    QString vender_id_fk;
    QString po_status;
    QString po_amount;
    QString sort_dt;
    QString po_requsition;
    QString vender_name;
    // Null until read; after a successful read it is an array. For example, [98, "x"] and [] both
    // pass, while "98" or {} throws, so code using the entries must check their kinds.
    QJsonValue vender_phone; // a list whose entries are kept as they came
    QString raised_by;
    QString order_deliver_date;
    QString slab_name;
    QString project_name;
    QList<OrderDetail> order_details;
    QString checked_by;
    QString delivery_quantity;
    QString re_approved_reson;
    QString re_approved_date;
    QString is_star_marked;
    QString grn_active;
    QString towar_id_fk;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("casting_unit", casting_unit);
        f.textOrEmpty("project_id_fk", project_id_fk);
        f.textOrEmpty("supplier_from", supplier_from);
        f.textOrEmpty("po_sign_date", po_sign_date);
        f.textOrEmpty("order_remark", order_remark);
        f.textOrEmpty("remarks", remarks);
        f.textOrEmpty("chalan_complet_status", chalan_complet_status);
        f.textOrEmpty("po_approve_status", po_approve_status);
        f.textOrEmpty("po_approve_by", po_approve_by);
        f.textOrEmpty("user_id_fk", user_id_fk);
        f.textOrEmpty("po_created_at", po_created_at);
        // Amounts, the percentage and the quantities go through numberText, as does po_requsition.
        // A new numeric key should follow them if the service may send it as a number.
        f.numberText("invoice_amount", invoice_amount);
        f.numberText("gst_per", gst_per);
        f.textOrEmpty("order_status", order_status);
        f.textOrEmpty("order_delivery_date", order_delivery_date);
        f.numberText("order_quantity", order_quantity);
        f.textOrEmpty("order_id", order_id);
        f.textOrEmpty("grade_name", grade_name);
        f.textOrEmpty("grade_unit", grade_unit);
        f.textOrEmpty("grade_type_name", grade_type_name);
        f.textOrEmpty("casting_date", casting_date);
        f.textOrEmpty("casting_for", casting_for);
        f.textOrEmpty("slab_id_fk", slab_id_fk);
        f.textOrEmpty("po_no", po_no);
        f.textList("po_document", po_document);
        f.text("po_checked_by_date", po_checked_by_date);
        f.text("po_checked_by", po_checked_by);
        f.textOrEmpty("vender_id_fk", vender_id_fk);
        f.textOrEmpty("po_status", po_status);
        f.numberText("po_amount", po_amount);
        f.textOrEmpty("sort_dt", sort_dt);
        f.numberText("po_requsition", po_requsition);
        f.textOrEmpty("vender_name", vender_name);
        // Called without a namespace so that the overload is picked by the type of f; both
        // overloads are declared above the records, where this template can find them.
        rawList(f, "vender_phone", vender_phone);
        f.textOrEmpty("raised_by", raised_by);
        f.textOrEmpty("order_deliver_date", order_deliver_date);
        f.textOrEmpty("slab_name", slab_name);
        f.textOrEmpty("project_name", project_name);
        // A null list of lines fails. An empty one is not a null, so code that takes the first
        // line must check the size.
        f.requiredList("order_details", order_details, ListRule::NullFails);
        f.textOrEmpty("checked_by", checked_by);
        f.numberText("delivery_quantity", delivery_quantity);
        f.textOrEmpty("re_approved_reson", re_approved_reson);
        f.textOrEmpty("re_approved_date", re_approved_date);
        f.textOrEmpty("is_star_marked", is_star_marked);
        f.textOrEmpty("grn_active", grn_active);
        f.textOrEmpty("towar_id_fk", towar_id_fk);
    }
};

struct ResponseGetPoDetailsByStatus {
    Text error_code;
    Text msg;
    // Text, not a number, matching the string offset that the requested view takes for its
    // request.
    Text offset;
    QList<RccBookingHistory> rcc_booking_history;
    QList<BookingType> booking_type;
    QList<VenderListPO> vender_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("offset", offset);
        f.requiredList("rcc_booking_history", rcc_booking_history, ListRule::NullFails);
        f.requiredList("booking_type", booking_type, ListRule::NullFails);
        // Read with plain list, while the orders and booking types are required and fail on null.
        // Code using the vendors should therefore be ready for an empty list.
        f.list("vender_list", vender_list);
    }
};

struct GetPoDetailsByStatus {
    // Held by value, so the page is read without testing an optional first.
    ResponseGetPoDetailsByStatus Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_po_details_by_status

using get_po_details_by_status::GetPoDetailsByStatus;
using get_po_details_by_status::ResponseGetPoDetailsByStatus;

GetPoDetailsByStatus getPoDetailsByStatusFromJson(const QByteArray& body);
