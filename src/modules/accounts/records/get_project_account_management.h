/*
 * Maps the dashboard reply to one record of counts and sums plus a tower list. The io templates
 * tie each key to its member, and parsing goes from the outer record through Response to the
 * towers. The figures stay Text, so convert them before calculating.
 */
#pragma once

#include <QByteArray>
#include <QList>

#include "core/json_record.h"
#include "core/records/get_project_masonry.h"

// The approval counts of a project and tower, with its towers.
namespace get_project_account_management {

using get_project_masonry::TowarList;

struct ResponseGetProjectAccountManagement {
    Text error_code;
    Text show_accounts;
    Text msg;
    Text payment_request;
    Text payment_approved;
    Text wo_raise;
    Text wo_generated;
    Text wo_issued;
    Text po_pending;
    Text po_assing;
    Text po_issued;
    Text po_dispute;
    Text payment_due;
    Text payment_overdue;
    Text total_cost;
    // The element type is borrowed from the masonry records, so changing its keys there changes
    // what is read here too.
    QList<TowarList> towar_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("show_accounts", show_accounts);
        f.text("msg", msg);
        f.text("payment_request", payment_request);
        f.text("payment_approved", payment_approved);
        f.text("wo_raise", wo_raise);
        f.text("wo_generated", wo_generated);
        f.text("wo_issued", wo_issued);
        // The read calls are mixed on purpose of the key, not the group: po_pending and po_issued
        // use numberText, while po_assing and po_dispute beside them use text. Keep each pairing
        // when reordering or copying lines.
        f.numberText("po_pending", po_pending);
        f.text("po_assing", po_assing);
        f.numberText("po_issued", po_issued);
        f.text("po_dispute", po_dispute);
        f.numberText("payment_due", payment_due);
        f.numberText("payment_overdue", payment_overdue);
        f.numberText("total_cost", total_cost);
        f.list("towar_list", towar_list);
    }
};

struct GetProjectAccountManagement {
    // Required and held by value, so the counts can be reached without an optional test.
    ResponseGetProjectAccountManagement Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_project_account_management

using get_project_account_management::GetProjectAccountManagement;
using get_project_account_management::ResponseGetProjectAccountManagement;

GetProjectAccountManagement getProjectAccountManagementFromJson(const QByteArray& body);
