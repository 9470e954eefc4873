/*
 * Describes the JSON of one reply as nested structs: an outer object, its Response and two lists
 * of vendors. Each io() pairs JSON keys with fields through the Io object it is given, so this one
 * description carries parseBody from the outer struct down to the last vendor.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

#include "core/json_record.h"

// The payments due and overdue of a project and tower, with the vendors behind them.
namespace get_project_account_management_new {

// One vendor with money due.
struct Vendor {
    Text vender_name;
    Text vender_id;
    Text grad_id_fk;
    Text dueamount;
    Text grade_name;
    Text pending_invoice;
    template <class Io> void io(Io& f) {
        f.text("vender_name", vender_name);
        f.text("vender_id", vender_id);
        f.text("grad_id_fk", grad_id_fk);
        // Read with numberText, as pending_invoice is, but kept as Text: code that calculates with
        // it has to convert it first.
        f.numberText("dueamount", dueamount);
        f.text("grade_name", grade_name);
        f.numberText("pending_invoice", pending_invoice);
    }
};

struct GetProjectAccountManagementNewResponse {
    Text error_code;
    Text msg;
    QList<Vendor> vendor_due_list;
    QList<Vendor> vendor_over_due;
    Text payment_due;
    Text payment_overdue;
    Text total_paid_amount;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("vendor_due_list", vendor_due_list);
        f.list("vendor_over_due", vendor_over_due);
        f.numberText("payment_due", payment_due);
        f.numberText("payment_overdue", payment_overdue);
        f.numberText("total_paid_amount", total_paid_amount);
    }
};

struct GetProjectAccountManagementNew {
    // Can be without a value, so it must be tested before its fields are read.
    std::optional<GetProjectAccountManagementNewResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_project_account_management_new

using get_project_account_management_new::GetProjectAccountManagementNew;
using get_project_account_management_new::GetProjectAccountManagementNewResponse;

GetProjectAccountManagementNew getProjectAccountManagementNewFromJson(const QByteArray& body);
