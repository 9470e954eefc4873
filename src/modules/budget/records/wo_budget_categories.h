/*
 * Maps the JSON answer that lists contract categories onto structs, as the contract counterpart of
 * budget_categories_response.h. The outer record holds the answer under Response, with the
 * categories in budget_wo_group_data. The list key and the amount keys differ from the
 * raw-material ones, so the two answers cannot share a record.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_record.h"

namespace wo_budget_categories {

// One contract category; its amounts come as numbers or texts.
struct BudgetWoGroupDatum {
    Text budget_type_id;
    Text budget_type_name;
    Text budget_wo_contract_avoided;
    Text budget_wo_est_contract_value;
    Text budget_wo_contract_paid;
    template <class Io> void io(Io& f) {
        f.text("budget_type_id", budget_type_id);
        f.text("budget_type_name", budget_type_name);
        // The three amounts use anyText because either JSON type may arrive: both 1500 and "1500"
        // are expected. In wo_budget_list.h the keys of the same name go through text or
        // numberText instead.
        f.anyText("budget_wo_contract_avoided", budget_wo_contract_avoided);
        f.anyText("budget_wo_est_contract_value", budget_wo_est_contract_value);
        f.anyText("budget_wo_contract_paid", budget_wo_contract_paid);
    }
};

struct WoBudgetCategoriesResponse {
    Text error_code;
    Text msg;
    QList<BudgetWoGroupDatum> budget_wo_group_data;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("budget_wo_group_data", budget_wo_group_data);
    }
};

struct WoBudgetCategories {
    std::optional<WoBudgetCategoriesResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace wo_budget_categories

using wo_budget_categories::BudgetWoGroupDatum;
using wo_budget_categories::WoBudgetCategories;
using wo_budget_categories::WoBudgetCategoriesResponse;

WoBudgetCategories woBudgetCategoriesFromJson(const QByteArray& body);
