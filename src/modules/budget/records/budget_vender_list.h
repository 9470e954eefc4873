/*
 * Maps the JSON answer that lists the vendors of a raw-material line onto structs. The outer
 * record holds the answer under Response, and the answer holds one element per vendor. It carries
 * no totals for the line, which is why VendorsPage takes the estimate, purchase amount and
 * remaining cost through its constructor.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_record.h"

namespace budget_vender_list {

// One vendor of a raw-material line.
struct BudgetVenderListElement {
    Text vender_name;
    Text vender_id;
    Text procured_quantity;
    Text procured_value;
    Text grade_id;
    template <class Io> void io(Io& f) {
        f.text("vender_name", vender_name);
        f.text("vender_id", vender_id);
        f.numberText("procured_quantity", procured_quantity);
        f.numberText("procured_value", procured_value);
        f.text("grade_id", grade_id);
    }
};

struct BudgetVenderListResponse {
    Text error_code;
    Text msg;
    QList<BudgetVenderListElement> budget_vender_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("budget_vender_list", budget_vender_list);
    }
};

// Not brought into the global namespace like the two types below: the page class BudgetVenderList
// already has that name there, and its header includes this one through budget_tables.h. Callers
// must write the namespace.
struct BudgetVenderList {
    std::optional<BudgetVenderListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace budget_vender_list

using budget_vender_list::BudgetVenderListElement;
using budget_vender_list::BudgetVenderListResponse;

budget_vender_list::BudgetVenderList budgetVenderListFromJson(const QByteArray& body);
