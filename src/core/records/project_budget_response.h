/*
 * Describes a budget reply as nested records, from the outer Response down to the summary cards
 * and the cost lines within them. Each record's io template pairs keys with fields, and the Io
 * type passed in decides what happens to them. Figures go through numberText and other texts
 * through text, yet both are stored as Text, so arithmetic on them needs a parse first.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_record.h"

namespace project_budget_response {

// One cost line of a card.
struct ArrBudgetCost {
    Text id;
    Text title;
    Text amount;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("title", title);
        f.numberText("amount", amount);
    }
};

// One card of the summary.
struct FinalBudgetResult {
    Text id;
    Text title;
    Text subtitle;
    Text totalcost;
    QList<ArrBudgetCost> arr_budget_cost;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("title", title);
        f.text("subtitle", subtitle);
        f.numberText("totalcost", totalcost);
        f.list("arr_budget_cost", arr_budget_cost);
    }
};

// Has no using declaration at the end of the header, so code outside the namespace must qualify
// it.
struct TowarList {
    Text towar_id;
    Text towar_name;
    template <class Io> void io(Io& f) {
        f.text("towar_id", towar_id);
        f.text("towar_name", towar_name);
    }
};

// Status keys use text, cost and amount keys use numberText. A new key needs both a field and a
// line in io, or it is neither read nor written.
struct ProjectBudgetResponse {
    Text error_code;
    Text msg;
    Text budget_status;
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
    QList<FinalBudgetResult> final_budget_result;
    QList<TowarList> towar_list;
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
        f.list("towar_list", towar_list);
    }
};

struct ProjectBudget {
    // Optional, unlike a plain member: callers must test it before they look at error_code or any
    // figure.
    std::optional<ProjectBudgetResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace project_budget_response

using project_budget_response::ArrBudgetCost;
using project_budget_response::FinalBudgetResult;
using project_budget_response::ProjectBudget;
using project_budget_response::ProjectBudgetResponse;

ProjectBudget projectBudgetFromJson(const QByteArray& body);
