/*
 * Maps the JSON answer that lists raw-material categories onto plain structs.
 * ProjectBudgetCategories wraps the answer under the key Response, and the answer holds an error
 * code, a message and the list of categories. Each struct's io pairs its members with their JSON
 * keys, so a new member needs a line there too or it stays at its default.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_record.h"

namespace budget_categories_response {

// One raw-material category; its amounts come as numbers or texts.
struct BudgetGroupDatum {
    Text budget_type_id;
    Text budget_type_name;
    Text est_total;
    Text purchase_amount;
    // Both quantities keep their JSON type, unlike the amounts above: a number 12 and a text "12"
    // stay distinct, so code using them must check the type first.
    QJsonValue budget_est_quantity;
    QJsonValue purchase_total_quantity;
    template <class Io> void io(Io& f) {
        f.text("budget_type_id", budget_type_id);
        f.text("budget_type_name", budget_type_name);
        f.anyText("est_total", est_total);
        f.anyText("purchase_amount", purchase_amount);
        f.value("budget_est_quantity", budget_est_quantity);
        f.value("purchase_total_quantity", purchase_total_quantity);
    }
};

struct ProjectBudgetCategoriesResponse {
    Text error_code;
    Text msg;
    QList<BudgetGroupDatum> budget_group_data;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("budget_group_data", budget_group_data);
    }
};

struct ProjectBudgetCategories {
    std::optional<ProjectBudgetCategoriesResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace budget_categories_response

using budget_categories_response::BudgetGroupDatum;
using budget_categories_response::ProjectBudgetCategories;
using budget_categories_response::ProjectBudgetCategoriesResponse;

ProjectBudgetCategories projectBudgetCategoriesFromJson(const QByteArray& body);
