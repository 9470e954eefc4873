/*
 * Describes a payment-due reply as two nested records, the outer one holding the actual fields
 * under "Response". Each record names its keys and members once, in a template io method that
 * works with any visitor offering the calls it makes.
 */
#pragma once

#include <optional>

#include "core/json_record.h"

// The reply of both payment-due operations, the contracts' and the purchase vendors'.
namespace company_payment_due {

struct CompanyPaymentDueResponse {
    Text error_code;
    Text msg;
    Text payment_due;
    Text payment_overdue;
    Text total_paid_amount;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        // The three amounts go through numberText but are held as Text, like the code and message.
        f.numberText("payment_due", payment_due);
        f.numberText("payment_overdue", payment_overdue);
        f.numberText("total_paid_amount", total_paid_amount);
    }
};

struct CompanyPaymentDue {
    std::optional<CompanyPaymentDueResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace company_payment_due

using company_payment_due::CompanyPaymentDue;
using company_payment_due::CompanyPaymentDueResponse;

CompanyPaymentDue companyPaymentDueFromJson(const QByteArray& body);
