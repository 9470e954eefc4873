/*
 * Describes the reply that lists the payments made to a contractor, with their total. The body
 * holds one "Response" object, and io() in each struct ties the JSON keys to the fields.
 */
#pragma once

#include <QList>

#include "core/json_record.h"

namespace get_contractor_payments {

struct PaymentDetail {
    Text transaction_no;
    Text payment_amount;
    Text payment_mode;
    Text payment_date; // shown as the service writes it
    template <class Io> void io(Io& f) {
        f.text("transaction_no", transaction_no);
        // Amounts go through numberText, the other fields through text; both kinds end up in a
        // Text.
        f.numberText("payment_amount", payment_amount);
        f.text("payment_mode", payment_mode);
        f.text("payment_date", payment_date);
    }
};

struct ResponseGetContractorPayments {
    Text error_code;
    Text msg;
    QList<PaymentDetail> payment_details;
    // Taken from the reply, not added up from payment_details, so nothing here makes the two
    // agree.
    Text total_paid;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("payment_details", payment_details, ListRule::NullFails);
        f.numberText("total_paid", total_paid);
    }
};

struct GetContractorPayments {
    ResponseGetContractorPayments Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_contractor_payments

using get_contractor_payments::GetContractorPayments;
using get_contractor_payments::PaymentDetail;
using get_contractor_payments::ResponseGetContractorPayments;

GetContractorPayments getContractorPaymentsFromJson(const QByteArray& body);
