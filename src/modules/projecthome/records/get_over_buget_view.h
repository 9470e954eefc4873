/*
 * Describes a budget reply: an outer record holds the response, which carries two lists, one of
 * material lines and one of contract lines. Each record's io method passes its keys and members to
 * a visitor, and f.list and f.object name the nested records, so the whole tree is described from
 * the top down. A new field needs both a member and a line in io; with the member alone, nothing
 * would ever reach it.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

namespace get_over_buget_view {

// One raw-material (purchase-order) budget line.
struct PoBudgetList {
    Text budget_type_id;
    Text budget_type_name;
    Text grade_id;
    Text grade_name;
    Text budget_est_rate;
    Text budget_est_quantity;
    Text budget_est_unit;
    Text est_total;
    // Goes through text in io, unlike the figures around it, which go through numberText.
    Text over_budget_flag;
    Text purchase_total_quantity;
    Text purchase_amount;
    Text budget_over_budget_amount;
    Text budget_percentage;
    Text budget_last_price;
    Text budget_purchase_amount;
    Text grade_gst_value;
    // The order of calls follows the members. Each key is spelled exactly like its member, so
    // renaming a member must not change the string, which belongs to the service's format.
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

// One contract (work-order) budget line.
struct WoBudgetList {
    Text budget_wo_id;
    Text budget_wo_name;
    Text budget_wo_type;
    Text budget_wo_est_contract_area;
    Text budget_wo_est_contract_rate;
    Text budget_wo_est_contract_value;
    Text over_budget_flag;
    Text budget_over_budget_amount;
    Text budget_wo_contract_percentage;
    // Described through text, while the paid figure next to it goes through numberText; the two
    // are not handled alike.
    Text budget_wo_contract_avoided;
    Text budget_wo_contract_paid;
    // The type's id and name use the same keys as in the material lines, but the two records are
    // separate types and share no code.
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
        f.text("budget_wo_contract_avoided", budget_wo_contract_avoided);
        f.numberText("budget_wo_contract_paid", budget_wo_contract_paid);
        f.text("budget_type_id", budget_type_id);
        f.text("budget_type_name", budget_type_name);
        f.numberText("budget_wo_gst_contract_value", budget_wo_gst_contract_value);
    }
};

// The two lists have different element types, so a line of one cannot be put into the other, even
// though some keys are the same.
struct GetOverBugetViewResponse {
    Text error_code;
    Text msg;
    QList<PoBudgetList> po_budget_list;
    QList<WoBudgetList> wo_budget_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("po_budget_list", po_budget_list);
        f.list("wo_budget_list", wo_budget_list);
    }
};

struct GetOverBugetView {
    // Optional, so a body without this object can be told apart from a response whose lists are
    // empty. Check it before use.
    std::optional<GetOverBugetViewResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_over_buget_view

using get_over_buget_view::GetOverBugetView;
using get_over_buget_view::GetOverBugetViewResponse;

GetOverBugetView getOverBugetViewFromJson(const QByteArray& body);
