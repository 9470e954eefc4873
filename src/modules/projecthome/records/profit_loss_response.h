/*
 * Holds the profit and loss reply as nested records, each with one io method that pairs JSON keys
 * with fields. The Io object passed in decides what is done with each pair, so a key is spelled in
 * one place per record. Control goes from the outer Response object through its lists and the
 * optional budget details down to the cost lines. A field added to a struct also needs its line in
 * io, or it is passed over.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_record.h"
#include "core/records/project_budget_response.h"

namespace profit_loss_response {

// The cost lines have the summary's shape; its record reads and writes them.
using ArrBudgetCost = project_budget_response::ArrBudgetCost;

// One line of a box, or one result line.
struct InventryCostly {
    Text id;
    Text title;
    Text subtitle;
    Text totalcost;
    QList<ArrBudgetCost> arr_budget_cost;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("title", title);
        f.text("subtitle", subtitle);
        // The amount is kept as Text like its neighbours, so code that adds amounts up must
        // convert them first.
        f.numberText("totalcost", totalcost);
        f.list("arr_budget_cost", arr_budget_cost);
    }
};

struct BudgetDetails {
    // This pair is separate from the error_code and msg of the enclosing
    // ResponseProfitLossResponse; each level carries its own.
    Text error_code;
    Text msg;
    Text budget_status; // "2" when the budget is approved
    Text contract_status;
    Text statutory_status;
    Text cost_per_sqft;
    Text rear_area_cost;
    Text total_cost;
    Text total_statutory;
    Text total_contract_cost;
    Text total_material_cost;
    Text over_budget_wo_amount;
    Text over_budget_po_amount;
    Text total_paid;
    Text total_cost_to_incur;
    Text total_over_budget_cost;
    // These lines have the same type as project_costly, inventry_costly and result_costly below,
    // so one routine can handle all four lists.
    QList<InventryCostly> final_budget_result;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("budget_status", budget_status);
        f.text("contract_status", contract_status);
        f.text("statutory_status", statutory_status);
        f.numberText("cost_per_sqft", cost_per_sqft);
        f.numberText("rear_area_cost", rear_area_cost);
        f.numberText("total_cost", total_cost);
        f.numberText("total_statutory", total_statutory);
        f.numberText("total_contract_cost", total_contract_cost);
        f.numberText("total_material_cost", total_material_cost);
        f.numberText("over_budget_wo_amount", over_budget_wo_amount);
        f.numberText("over_budget_po_amount", over_budget_po_amount);
        f.numberText("total_paid", total_paid);
        f.numberText("total_cost_to_incur", total_cost_to_incur);
        f.numberText("total_over_budget_cost", total_over_budget_cost);
        f.list("final_budget_result", final_budget_result);
    }
};

struct ResponseProfitLossResponse {
    Text error_code;
    Text msg;
    QJsonValue towar_list; // not shown; kept as it came
    // Empty when no budget details are held, so test it before reading a field inside.
    std::optional<BudgetDetails> budget_details;
    QList<InventryCostly> project_costly;
    QList<InventryCostly> inventry_costly;
    QList<InventryCostly> result_costly;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.value("towar_list", towar_list);
        f.object("budget_details", budget_details);
        f.list("project_costly", project_costly);
        f.list("inventry_costly", inventry_costly);
        f.list("result_costly", result_costly);
    }
};

struct ProfitLossResponse {
    // Test this before use: the rest of the reply hangs below it.
    std::optional<ResponseProfitLossResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace profit_loss_response

using profit_loss_response::ProfitLossResponse;
using profit_loss_response::ResponseProfitLossResponse;

ProfitLossResponse profitLossResponseFromJson(const QByteArray& body);
