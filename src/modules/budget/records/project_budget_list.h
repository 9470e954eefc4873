/*
 * Maps the JSON answer with the raw-material budget lines onto structs. The answer holds project
 * entries, budget lines and overall totals, and sits under Response in the outer record. LinesPage
 * keeps the inner answer, and a single BudgetList is what VendorsPage is given when it shows the
 * vendors of a line. OrderList stays inside the namespace because wo_budget_list.h defines its own
 * type of that name, and budget_tables.h includes both headers.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_record.h"

namespace project_budget_list {

// A project entry; its towers stay as they came.
struct OrderList {
    Text id;
    Text name;
    // Held as raw JSON, so its shape is not checked here; code that walks it must test for the
    // type it expects.
    QJsonValue towar_list;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
        f.value("towar_list", towar_list);
    }
};

// One raw-material budget line (a material grade).
struct BudgetList {
    Text budget_type_id;
    Text budget_type_name;
    Text grade_id;
    Text grade_name;
    // Figures are held as Text, so convert them before calculating or comparing: as text, "9"
    // sorts after "10".
    Text budget_est_rate;
    Text budget_est_quantity;
    Text budget_est_unit;
    Text est_total;
    // A Text and not a bool, so it has to be compared with the value sent; merely holding some
    // text does not mean the flag is set.
    Text over_budget_flag;
    Text purchase_total_quantity;
    Text purchase_amount;
    Text budget_over_budget_amount;
    Text budget_percentage;
    Text budget_last_price;
    // Filled from its own key, independently of purchase_amount above; neither stands in for the
    // other when one is absent.
    Text budget_purchase_amount;
    Text grade_gst_value;
    template <class Io> void io(Io& f) {
        f.text("budget_type_id", budget_type_id);
        f.text("budget_type_name", budget_type_name);
        f.text("grade_id", grade_id);
        f.text("grade_name", grade_name);
        f.numberText("budget_est_rate", budget_est_rate);
        f.numberText("budget_est_quantity", budget_est_quantity);
        f.text("budget_est_unit", budget_est_unit);
        f.numberText("est_total", est_total);
        f.text("over_budget_flag", over_budget_flag);
        f.numberText("purchase_total_quantity", purchase_total_quantity);
        f.numberText("purchase_amount", purchase_amount);
        f.numberText("budget_over_budget_amount", budget_over_budget_amount);
        f.numberText("budget_percentage", budget_percentage);
        f.numberText("budget_last_price", budget_last_price);
        f.numberText("budget_purchase_amount", budget_purchase_amount);
        f.numberText("grade_gst_value", grade_gst_value);
    }
};

struct ProjectBudgetListResponse {
    Text error_code;
    Text msg;
    QList<OrderList> order_list;
    QList<BudgetList> budget_list;
    Text total_estmate_cost;
    Text total_procuite_cost;
    Text total_cost;
    // Concerns the whole answer, whereas budget_over_budget_amount belongs to a single line.
    Text over_budget_amount;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("order_list", order_list);
        f.list("budget_list", budget_list);
        // The spelling of this key and the next is part of the JSON format. Correcting it on this
        // side alone would leave the member unfilled.
        f.numberText("total_estmate_cost", total_estmate_cost);
        f.numberText("total_procuite_cost", total_procuite_cost);
        f.numberText("total_cost", total_cost);
        f.numberText("over_budget_amount", over_budget_amount);
    }
};

struct ProjectBudgetList {
    std::optional<ProjectBudgetListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace project_budget_list

using project_budget_list::BudgetList;
using project_budget_list::ProjectBudgetList;
using project_budget_list::ProjectBudgetListResponse;

ProjectBudgetList projectBudgetListFromJson(const QByteArray& body);
