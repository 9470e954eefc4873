/*
 * Maps the JSON answer with the statutory heads of a budget onto structs. Under Response it
 * carries project entries, four totals and one StatutoryList entry per head, each with its own
 * value, paid, incurred and over-budget figures. The payments themselves are not part of it; they
 * have their own record in budget_statutory_details.h. OrderList repeats the layout used by the
 * line records but is a separate type, and it is left out of the using lines so that the global
 * names do not clash.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_record.h"

namespace statutory_response {

// A project entry; its towers stay as they came.
struct OrderList {
    Text id;
    Text name;
    // Kept as a QJsonValue without interpretation, so the caller has to check whether it is an
    // array before treating it as one.
    QJsonValue towar_list;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
        f.value("towar_list", towar_list);
    }
};

// One statutory head.
struct StatutoryList {
    Text mst_statutory_id;
    Text mst_statutory_name;
    Text mst_statutory_value;
    Text statutory_amount_paid;
    Text statutory_amount_incur;
    // The figure for this head alone; over_budget_amount in the answer is the one for all heads.
    Text statutory_over_budget_amount;
    Text statutory_percentage;
    Text trans_statutory_id;
    // Text as sent, like the ids; it is not derived here from the over-budget amount, so the two
    // may disagree if the sender lets them.
    Text over_budget_flag;
    template <class Io> void io(Io& f) {
        f.text("mst_statutory_id", mst_statutory_id);
        f.text("mst_statutory_name", mst_statutory_name);
        f.numberText("mst_statutory_value", mst_statutory_value);
        f.numberText("statutory_amount_paid", statutory_amount_paid);
        f.numberText("statutory_amount_incur", statutory_amount_incur);
        f.numberText("statutory_over_budget_amount", statutory_over_budget_amount);
        f.numberText("statutory_percentage", statutory_percentage);
        f.text("trans_statutory_id", trans_statutory_id);
        f.text("over_budget_flag", over_budget_flag);
    }
};

struct ResponseBudgetStatutoryResponse {
    Text error_code;
    Text msg;
    QList<OrderList> order_list;
    // Read directly from the answer, so changing or filtering statutory_list afterwards leaves
    // these four totals as they were.
    Text total_statutory;
    Text total_amount_paid;
    Text total_amount_incur;
    Text over_budget_amount;
    QList<StatutoryList> statutory_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("order_list", order_list);
        f.numberText("total_statutory", total_statutory);
        f.numberText("total_amount_paid", total_amount_paid);
        f.numberText("total_amount_incur", total_amount_incur);
        f.numberText("over_budget_amount", over_budget_amount);
        f.list("statutory_list", statutory_list);
    }
};

struct BudgetStatutoryResponse {
    // Empty until an answer is stored, so test it before reaching for the totals or the lists.
    std::optional<ResponseBudgetStatutoryResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace statutory_response

using statutory_response::BudgetStatutoryResponse;
using statutory_response::ResponseBudgetStatutoryResponse;
using statutory_response::StatutoryList;

BudgetStatutoryResponse budgetStatutoryResponseFromJson(const QByteArray& body);
