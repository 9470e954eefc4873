/*
 * Describes the reply that lists the single work orders of a company, with their totals and the
 * projects. It borrows the attachment reader of get_project_my_contracts but defines its own row,
 * total and project types. Those share names with the types there, so the namespace tells them
 * apart.
 */
#pragma once

#include <QJsonArray>
#include <QList>
#include <optional>

#include "core/json_record.h"
#include "modules/contracts/records/get_project_my_contracts.h"

namespace get_project_my_contracts_sublist {

// Unlike its namesake in get_project_my_contracts, it has no separate contractor and consultant
// figures.
struct TotalBar {
    Text total_amount;
    Text work_done;
    Text total_paid;
    Text payables;
    Text discount_amount;
    template <class Io> void io(Io& f) {
        f.numberText("total_amount", total_amount);
        f.text("work_done", work_done);
        f.numberText("total_paid", total_paid);
        f.numberText("payables", payables);
        f.numberText("discount_amount", discount_amount);
    }
};

// One work order of a company.
struct ContractList {
    Text mst_company_id;
    Text mst_company_name;
    Text grade_id;
    Text wo_order_no;
    Text wo_order_id;
    Text project_id;
    // May be none here, while the namesake row in get_project_my_contracts reads its towar_id
    // through textOrEmpty into a plain QString.
    Text towar_id;
    Text est_date;
    Text project_name;
    Text remarks;
    Text wo_runing_status;
    std::optional<QJsonArray> upload_note_image; // always present in a read reply
    Text contract_type;
    Text dueamount;
    Text total_percentage;
    template <class Io> void io(Io& f) {
        f.text("mst_company_id", mst_company_id);
        f.text("mst_company_name", mst_company_name);
        f.text("grade_id", grade_id);
        f.text("wo_order_no", wo_order_no);
        f.text("wo_order_id", wo_order_id);
        f.text("project_id", project_id);
        f.text("towar_id", towar_id);
        f.text("est_date", est_date);
        f.text("project_name", project_name);
        f.text("remarks", remarks);
        f.text("wo_runing_status", wo_runing_status);
        // The final true makes the list required: an absent or null "upload_note_image" throws a
        // ParseError, where the other contracts reply would take it as no list. An empty list
        // passes.
        get_project_my_contracts::noteImageList(f, "upload_note_image", upload_note_image, true);
        f.text("contract_type", contract_type);
        f.numberText("dueamount", dueamount);
        f.numberText("total_percentage", total_percentage);
    }
};

// Has no towers, and its id and name may be none, so code written for the other OrderList does not
// fit it.
struct OrderList {
    Text id;
    Text name;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
    }
};

struct ResponseGetProjectMyContractsSubListing {
    Text error_code;
    Text msg;
    // Kept as text, like the offset of the other contracts reply.
    Text offset;
    QList<ContractList> contract_lists;
    TotalBar total_bar;
    QList<OrderList> order_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("offset", offset);
        f.requiredList("contract_lists", contract_lists);
        f.requiredObject("total_bar", total_bar);
        f.requiredList("order_list", order_list);
    }
};

struct GetProjectMyContractsSubListing {
    ResponseGetProjectMyContractsSubListing Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_project_my_contracts_sublist

using get_project_my_contracts_sublist::GetProjectMyContractsSubListing;
using get_project_my_contracts_sublist::ResponseGetProjectMyContractsSubListing;

GetProjectMyContractsSubListing getProjectMyContractsSubListingFromJson(const QByteArray& body);
