/*
 * Describes the reply that lists the rent payments of one tenant. TenantPaymentList wraps an
 * optional Response, which holds the status texts, the payment rows and one invoice_path for the
 * whole reply. All values stay Text, dates and amounts included.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

// The rent payments recorded for one tenant.
namespace tenant_payment_list {

struct TenantPaymentListElement {
    // The key strings in io() must match the reply's spelling letter for letter, "payement" and
    // "puch" included; a corrected key would no longer find its value.
    Text trans_tenant_payement_id;
    Text tenant_pay_name;
    Text tenant_pay_delete_remark;
    Text tenant_pay_puch_user_id;
    Text tenant_pay_delete_user_id;
    Text trans_tenant_pay_status;
    Text paid_amount;
    Text remark;
    // Kept as the text that came, not parsed into a date, so sorting or formatting by day needs a
    // conversion first.
    Text tenant_date_punch;
    Text tenant_pay_mode;
    Text tenant_invoice_sr_no;
    Text payment_receipt; // the receipt PDF's full address
    template <class Io> void io(Io& f) {
        f.text("trans_tenant_payement_id", trans_tenant_payement_id);
        f.text("tenant_pay_name", tenant_pay_name);
        f.text("tenant_pay_delete_remark", tenant_pay_delete_remark);
        f.text("tenant_pay_puch_user_id", tenant_pay_puch_user_id);
        f.text("tenant_pay_delete_user_id", tenant_pay_delete_user_id);
        f.text("trans_tenant_pay_status", trans_tenant_pay_status);
        // The only figure of the row and the only field here that goes through numberText.
        f.numberText("paid_amount", paid_amount);
        f.text("remark", remark);
        f.text("tenant_date_punch", tenant_date_punch);
        f.text("tenant_pay_mode", tenant_pay_mode);
        f.text("tenant_invoice_sr_no", tenant_invoice_sr_no);
        f.text("payment_receipt", payment_receipt);
    }
};

struct TenantPaymentListResponse {
    Text error_code;
    Text msg;
    QList<TenantPaymentListElement> tenant_payment_list;
    // Belongs to the reply and not to a payment, while each row carries its own payment_receipt.
    Text invoice_path;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("tenant_payment_list", tenant_payment_list);
        f.text("invoice_path", invoice_path);
    }
};

struct TenantPaymentList {
    // Empty when the body had no Response; check it before reaching for the payments.
    std::optional<TenantPaymentListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace tenant_payment_list

tenant_payment_list::TenantPaymentList tenantPaymentListFromJson(const QByteArray& body);
