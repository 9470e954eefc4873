/*
 * Maps the reply to one flat list of payment requests, with vendors' and contractors' requests
 * mixed and told apart by po_wo_flag. Parsing runs from the outer record through Response to the
 * rows, and the io templates hold the key names. Money and dates remain text, so sorting or adding
 * needs a conversion first.
 */
#pragma once

#include <QByteArray>
#include <QList>

#include "core/json_record.h"

// The payment requests of vendors and contractors in one state, the whole list at once.
namespace get_payment_details_status {

// One payment request.
struct PoWoPayment {
    QString payment_vender_id;
    QString vender_name;
    QString request_by;
    Text due_amount;
    Text overdue_amount;
    QString po_wo_flag; // "1": a contractor's (work order), otherwise a vendor's (purchase order)
    QString po_no;
    QString invoice_no;
    Text amount_request; // a number or "" (a number in the JSON is taken too)
    Text status;
    Text payment_mode;
    QString po_invoice_image;
    Text invoice_payment_updated_at;
    QString invoice_payment_created_at;
    QString hold_status; // "1": on hold
    QString approved_by; // "--": none
    // Read through numberText into a plain string, while the due, overdue and requested amounts
    // use textOrNumber into Text. Code that handles the four alike has to allow for both types.
    QString advance_amount;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("payment_vender_id", payment_vender_id);
        f.textOrEmpty("vender_name", vender_name);
        f.textOrEmpty("request_by", request_by);
        // textOrNumber lets the amount arrive quoted or as a bare number, so 1500 and "1500" are
        // both accepted.
        f.textOrNumber("due_amount", due_amount);
        f.textOrNumber("overdue_amount", overdue_amount);
        f.textOrEmpty("po_wo_flag", po_wo_flag);
        f.textOrEmpty("po_no", po_no);
        f.textOrEmpty("invoice_no", invoice_no);
        f.textOrNumber("amount_request", amount_request);
        f.text("status", status);
        f.text("payment_mode", payment_mode);
        f.textOrEmpty("po_invoice_image", po_invoice_image);
        f.text("invoice_payment_updated_at", invoice_payment_updated_at);
        f.textOrEmpty("invoice_payment_created_at", invoice_payment_created_at);
        f.textOrEmpty("hold_status", hold_status);
        f.textOrEmpty("approved_by", approved_by);
        f.numberText("advance_amount", advance_amount);
    }
};

struct ResponseGetPaymentDetailsStatus {
    Text error_code;
    Text msg;
    QList<PoWoPayment> po_wo_payment;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        // NullFails makes a null list an error instead of letting it pass for a state without
        // requests.
        f.requiredList("po_wo_payment", po_wo_payment, ListRule::NullFails);
    }
};

struct GetPaymentDetailsStatus {
    // A plain member read with requiredObject, so there is no optional to test here.
    ResponseGetPaymentDetailsStatus Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_payment_details_status

using get_payment_details_status::GetPaymentDetailsStatus;
using get_payment_details_status::ResponseGetPaymentDetailsStatus;

GetPaymentDetailsStatus getPaymentDetailsStatusFromJson(const QByteArray& body);
