/*
 * Maps the JSON answer with the contract budget lines onto structs. The answer under Response
 * joins project entries, one BudgetWoList per line and the overall totals. LinesPage keeps that
 * inner answer in an optional beside the raw-material one, and VendorsPage takes a single line to
 * show its contractors. The namespace keeps this OrderList apart from the identically laid out one
 * in project_budget_list.h; a global using for both would not compile.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_record.h"

namespace wo_budget_list {

// A project entry; its towers stay as they came.
struct OrderList {
    Text id;
    Text name;
    // Stays raw JSON, so nothing about its content is guaranteed to the code that reads it.
    QJsonValue towar_list;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
        f.value("towar_list", towar_list);
    }
};

// One contract budget line.
struct BudgetWoList {
    Text budget_wo_id;
    Text budget_wo_name;
    // Belongs with budget_wo_id: VendorsPage takes both values as separate arguments next to the
    // line itself.
    Text budget_wo_type;
    Text budget_wo_est_contract_area;
    Text budget_wo_est_contract_rate;
    // Has its own key and is not worked out from area and rate here. A changed area or rate
    // therefore does not alter it.
    Text budget_wo_est_contract_value;
    Text over_budget_flag;
    Text budget_over_budget_amount;
    Text budget_wo_contract_percentage;
    Text budget_wo_contract_avoided;
    Text budget_wo_contract_paid;
    Text budget_type_id;
    Text budget_type_name;
    Text budget_wo_gst_contract_value;
    template <class Io> void io(Io& f) {
        f.text("budget_wo_id", budget_wo_id);
        f.text("budget_wo_name", budget_wo_name);
        f.text("budget_wo_type", budget_wo_type);
        f.numberText("budget_wo_est_contract_area", budget_wo_est_contract_area);
        f.numberText("budget_wo_est_contract_rate", budget_wo_est_contract_rate);
        f.numberText("budget_wo_est_contract_value", budget_wo_est_contract_value);
        f.text("over_budget_flag", over_budget_flag);
        f.numberText("budget_over_budget_amount", budget_over_budget_amount);
        f.numberText("budget_wo_contract_percentage", budget_wo_contract_percentage);
        // Uses text, unlike the paid amount on the next line, so do not assume that the two were
        // read in the same way.
        f.text("budget_wo_contract_avoided", budget_wo_contract_avoided);
        f.numberText("budget_wo_contract_paid", budget_wo_contract_paid);
        f.text("budget_type_id", budget_type_id);
        f.text("budget_type_name", budget_type_name);
        f.numberText("budget_wo_gst_contract_value", budget_wo_gst_contract_value);
    }
};

struct WoBudgetListResponse {
    Text error_code;
    Text msg;
    QList<OrderList> order_list;
    QList<BudgetWoList> budget_wo_list;
    // The totals are independent of budget_wo_list, so a page that shows only some of the lines
    // still has the totals of the full answer. Their keys partly differ from the raw-material
    // answer: total_amount_paid here, total_procuite_cost there.
    Text total_contract_cost;
    Text total_amount_paid;
    Text total_cost;
    Text over_budget_amount;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("order_list", order_list);
        f.list("budget_wo_list", budget_wo_list);
        f.numberText("total_contract_cost", total_contract_cost);
        f.numberText("total_amount_paid", total_amount_paid);
        f.numberText("total_cost", total_cost);
        f.numberText("over_budget_amount", over_budget_amount);
    }
};

struct WoBudgetList {
    // May be empty, so check it first; the lists inside can be empty as well, which is a different
    // case.
    std::optional<WoBudgetListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace wo_budget_list

using wo_budget_list::BudgetWoList;
using wo_budget_list::WoBudgetList;
using wo_budget_list::WoBudgetListResponse;

WoBudgetList woBudgetListFromJson(const QByteArray& body);
