/*
 * Maps a vendor's account reply to records: the grades, the last prices, the account rows and four
 * totals. parseBody starts at the outer record, whose io hands over to the nested ones, so each
 * key is named in one place. Amounts stay text here, and code that calculates with them has to
 * convert them first.
 */
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <type_traits>

#include "core/json_date_time.h"
#include "core/json_record.h"

namespace get_payment_details_by_vendor {

// A list key that must be present and hold a list; its entries are kept as they came.
template <class Io> void requiredArrayField(Io& f, const char* key, QJsonArray& v) {
    // The choice is made at compile time because the two branches call value differently: the
    // writer is handed a temporary, while the reader fills a variable. The branch not taken is not
    // instantiated, so Io need not support both calls.
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.value(key, QJsonValue(v));
    } else {
        QJsonValue raw;
        f.value(key, raw);
        // An empty list passes, while null, an object or a text throws with the key in the
        // message. The caller's list is assigned after this test, so a failed read leaves it as it
        // was.
        if (!raw.isArray())
            throw ParseError(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(key)));
        v = raw.toArray();
    }
}

// A grade: in the grade list, and among the grades an order holds.
struct SearchDatum {
    Text grade_name;
    Text grade_id;
    template <class Io> void io(Io& f) {
        f.text("grade_name", grade_name);
        f.text("grade_id", grade_id);
    }
};

// The vendor's last price for one grade.
struct VenderGrade {
    Text grade_price;
    Text grade_type_name;
    Text grade_unit;
    template <class Io> void io(Io& f) {
        // The price is read by numberText, unlike the name and unit, yet it is kept as text.
        f.numberText("grade_price", grade_price);
        f.text("grade_type_name", grade_type_name);
        f.text("grade_unit", grade_unit);
    }
};

// One row of the account: an order ("0"), a payment ("1"), or another credit ("2" and beyond).
struct PaymentHistory {
    // A plain QDateTime filled by the required helper, so there is no optional to test before
    // using a row's date.
    QDateTime key;
    QString project_name;
    QString challan_upload_status;
    Text po_no;
    QString purchase_order_number;
    QString invoice_number;
    QString due_date;
    QString delivery_date;
    // Held as text although it is read through numberText; convert it before adding or comparing,
    // since as text "1000" sorts before "200".
    QString amount;
    QString credit_type;
    QString due_type; // "0" due, "1" overdue
    QString order_id;
    QString payment_type;
    QString invoice_pdf;
    QString raised_by;
    QString po_approve_by;
    QString invoice_status;
    // Both invoice arrays stay raw JSON. Their entries are not checked during parsing, so code
    // that walks them must test the kind of each entry itself.
    QJsonArray invoice_pdf_arr;
    QJsonArray invoice_list_arr;
    Text is_paid; // "0" unpaid, "1" paid
    // Uses the same record as search_data, so a change to SearchDatum's keys affects both lists.
    QList<SearchDatum> order_type;
    Text order_type_comma;
    Text status; // "0" open, anything else closed
    Text po_approve_status;
    template <class Io> void io(Io& f) {
        requiredDateTimeField(f, "key", key);
        f.textOrEmpty("project_name", project_name);
        f.textOrEmpty("challan_upload_status", challan_upload_status);
        f.text("po_no", po_no);
        f.textOrEmpty("purchase_order_number", purchase_order_number);
        f.textOrEmpty("invoice_number", invoice_number);
        f.textOrEmpty("due_date", due_date);
        f.textOrEmpty("delivery_date", delivery_date);
        f.numberText("amount", amount);
        f.textOrEmpty("credit_type", credit_type);
        f.textOrEmpty("due_type", due_type);
        f.textOrEmpty("order_id", order_id);
        f.textOrEmpty("payment_type", payment_type);
        f.textOrEmpty("invoice_pdf", invoice_pdf);
        f.textOrEmpty("raised_by", raised_by);
        f.textOrEmpty("po_approve_by", po_approve_by);
        f.textOrEmpty("invoice_status", invoice_status);
        requiredArrayField(f, "invoice_pdf_arr", invoice_pdf_arr);
        requiredArrayField(f, "invoice_list_arr", invoice_list_arr);
        f.text("is_paid", is_paid);
        f.requiredList("order_type", order_type);
        f.text("order_type_comma", order_type_comma);
        f.text("status", status);
        f.text("po_approve_status", po_approve_status);
    }
};

struct ResponseGetPaymentDetailsByVendor {
    Text error_code;
    Text msg;
    QList<SearchDatum> search_data;
    QList<VenderGrade> vender_grade;
    Text invoice_path;
    QList<PaymentHistory> payment_history;
    // The four totals are plain strings read with requiredText, whereas error_code and msg are
    // Text read with text. Like the row amounts, they need converting before any arithmetic.
    QString total_invoice;
    QString total_payment;
    QString total_balance;
    QString total_overdue;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("search_data", search_data);
        f.requiredList("vender_grade", vender_grade);
        f.text("invoice_path", invoice_path);
        f.requiredList("payment_history", payment_history);
        f.requiredText("total_invoice", total_invoice);
        f.requiredText("total_payment", total_payment);
        f.requiredText("total_balance", total_balance);
        f.requiredText("total_overdue", total_overdue);
    }
};

struct GetPaymentDetailsByVendor {
    // Held by value and read as a required object, so callers reach the totals and lists without
    // testing an optional.
    ResponseGetPaymentDetailsByVendor Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_payment_details_by_vendor

using get_payment_details_by_vendor::GetPaymentDetailsByVendor;
using get_payment_details_by_vendor::ResponseGetPaymentDetailsByVendor;

GetPaymentDetailsByVendor getPaymentDetailsByVendorFromJson(const QByteArray& body);
