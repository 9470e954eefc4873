/*
 * Maps the JSON answer that lists the contractors of a contract line onto structs. The outer
 * record holds the answer under Response, which combines the company entries with three totals for
 * the line. VendorsPage keeps the inner answer, not the outer wrapper, as its contractor data.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_record.h"

namespace contract_budget_list {

// One contracting company of a contract line.
struct BudgetCompanyList {
    Text mst_company_id;
    Text mst_company_name;
    Text contract_avoided;
    Text contract_paid;
    Text work_order_id;
    Text wo_type_order;
    Text grade_id_fk;
    template <class Io> void io(Io& f) {
        f.text("mst_company_id", mst_company_id);
        f.text("mst_company_name", mst_company_name);
        // Goes through text while contract_paid goes through numberText. Both members are Text, so
        // the compiler would not notice if the two calls were swapped.
        f.text("contract_avoided", contract_avoided);
        f.numberText("contract_paid", contract_paid);
        f.text("work_order_id", work_order_id);
        f.text("wo_type_order", wo_type_order);
        f.text("grade_id_fk", grade_id_fk);
    }
};

struct ContractBudgetListResponse {
    Text error_code;
    Text msg;
    QList<BudgetCompanyList> budget_company_list;
    // These totals stand beside the list and are not computed from it. There is no over-budget
    // figure among them; VendorsPage receives that one through its constructor.
    Text total_contract_cost;
    Text total_amount_paid;
    Text cost_to_incur;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("budget_company_list", budget_company_list);
        f.numberText("total_contract_cost", total_contract_cost);
        f.numberText("total_amount_paid", total_amount_paid);
        f.numberText("cost_to_incur", cost_to_incur);
    }
};

struct ContractBudgetList {
    // Test for a value before use, since dereferencing an empty optional is undefined.
    std::optional<ContractBudgetListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace contract_budget_list

using contract_budget_list::BudgetCompanyList;
using contract_budget_list::ContractBudgetList;
using contract_budget_list::ContractBudgetListResponse;

ContractBudgetList contractBudgetListFromJson(const QByteArray& body);
