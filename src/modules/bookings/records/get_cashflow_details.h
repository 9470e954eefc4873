/*
 * Describes the cash-flow reply as nested records. Each io() pairs a JSON key with its field, and
 * the Io passed in decides what is done with the pair. GetCashFlow is the outermost object; its
 * Response holds the status texts, the item rows and the totals.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

// The cash flow of a project and tower: one row per cash-flow item and the totals.
namespace get_cashflow_details {

struct SalesTotalBar {
    Text total_collectable_bill;
    Text total_collected;
    Text total_balance;
    template <class Io> void io(Io& f) {
        // Amounts go through numberText and stay Text, so whoever calculates with them must
        // convert them first.
        f.numberText("total_collectable_bill", total_collectable_bill);
        f.numberText("total_collected", total_collected);
        f.numberText("total_balance", total_balance);
    }
};

// One cash-flow item; a "cash_flow_payment_type" of "1" marks it.
struct CashFlowList {
    Text id;
    Text name;
    Text select_type_id;
    Text collectable_bill;
    Text collected;
    Text balance;
    Text order_no;
    Text cash_flow_payment_type;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
        f.text("select_type_id", select_type_id);
        f.numberText("collectable_bill", collectable_bill);
        f.numberText("collected", collected);
        f.numberText("balance", balance);
        f.text("order_no", order_no);
        f.text("cash_flow_payment_type", cash_flow_payment_type);
    }
};

struct ResponseGetCashFlow {
    Text error_code;
    Text msg;
    QList<CashFlowList> cash_flow_list;
    // Optional, so a reply without totals can be told from one whose totals are blank.
    std::optional<SalesTotalBar> sales_total_bar;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("cash_flow_list", cash_flow_list);
        f.object("sales_total_bar", sales_total_bar);
    }
};

struct GetCashFlow {
    // Check this before use: it is empty when the body gave no Response.
    std::optional<ResponseGetCashFlow> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_cashflow_details

get_cashflow_details::GetCashFlow getCashFlowFromJson(const QByteArray& body);
