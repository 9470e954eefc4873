/*
 * Models the sales dashboard reply: the projects with their towers, one block of figures, and
 * flags that stay texts. Parsing descends from GetProjectBuyerInventory through Response into
 * typed records, while two of the lists are kept as raw JSON. OrderList and TowarList also name
 * different types in other reply namespaces, so these types are used with their namespace and get
 * no global aliases.
 */
#pragma once

#include <QJsonArray>
#include <QList>
#include <optional>

#include "core/json_record.h"

// The sales dashboard's figures and flags of a project and tower.
namespace get_sale_management_main {

struct TowarList {
    Text towar_id;
    Text towar_name;
    template <class Io> void io(Io& f) {
        f.text("towar_id", towar_id);
        f.text("towar_name", towar_name);
    }
};

// One of the user's projects with its towers.
struct OrderList {
    Text id;
    Text name;
    // Parsed into records here, whereas the OrderList of the purchase-order defaults keeps its
    // towers as raw JSON.
    QList<TowarList> towar_list;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
        f.list("towar_list", towar_list);
    }
};

// Counts and amounts, all decimal texts.
struct ProjectBuyerList {
    // Each figure must be converted before it is added or compared as a number. An absent figure
    // is not the same as "0", so decide what it means before converting.
    Text flat_request;
    Text flat_approved;
    Text total_flat_area;
    Text total_sold_flat_area;
    Text total_avi_flat_area;
    Text avaliable_inventory;
    Text inventry_sold;
    Text total_record;
    Text payment_to_collect;
    Text total_sold;
    Text total_receive;
    Text unsold_inventory;
    Text flat_reserved;
    Text total_podium_count;
    Text total_podium_sold_count;
    Text podium_area_cost;
    Text total_remaining_podium_cost;
    Text total_collect;
    Text avg_flat_rate;
    Text new_avg_flat_rate;
    template <class Io> void io(Io& f) {
        f.numberText("flat_request", flat_request);
        // The one figure read with text; the other nineteen go through numberText.
        f.text("flat_approved", flat_approved);
        f.numberText("total_flat_area", total_flat_area);
        f.numberText("total_sold_flat_area", total_sold_flat_area);
        f.numberText("total_avi_flat_area", total_avi_flat_area);
        f.numberText("avaliable_inventory", avaliable_inventory);
        f.numberText("inventry_sold", inventry_sold);
        f.numberText("total_record", total_record);
        f.numberText("payment_to_collect", payment_to_collect);
        f.numberText("total_sold", total_sold);
        f.numberText("total_receive", total_receive);
        f.numberText("unsold_inventory", unsold_inventory);
        f.numberText("flat_reserved", flat_reserved);
        f.numberText("total_podium_count", total_podium_count);
        f.numberText("total_podium_sold_count", total_podium_sold_count);
        f.numberText("podium_area_cost", podium_area_cost);
        f.numberText("total_remaining_podium_cost", total_remaining_podium_cost);
        f.numberText("total_collect", total_collect);
        f.numberText("avg_flat_rate", avg_flat_rate);
        f.numberText("new_avg_flat_rate", new_avg_flat_rate);
    }
};

struct ResponseGetProjectBuyerInventory {
    Text error_code;
    Text msg;
    QList<OrderList> order_list;
    // A single object despite its name. When it is empty there is no block of figures at all,
    // which differs from a block in which some figures are absent.
    std::optional<ProjectBuyerList> project_buyer_list;
    QJsonArray flat_buyer_request; // kept as sent
    Text sale_acc_tab;
    Text show_leads;
    Text sales_plot_flag;
    QJsonArray broker_list; // kept as sent
    // Read from beside order_list, not from inside it. Each project there has a towar_list of its
    // own, and nothing here makes the two agree.
    QList<TowarList> towar_list;
    Text member_ship_form;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("order_list", order_list);
        f.object("project_buyer_list", project_buyer_list);
        // No record type describes these entries, so code that uses them has to check their keys
        // and kinds itself.
        f.rawList("flat_buyer_request", flat_buyer_request);
        f.text("sale_acc_tab", sale_acc_tab);
        f.text("show_leads", show_leads);
        f.text("sales_plot_flag", sales_plot_flag);
        f.rawList("broker_list", broker_list);
        f.list("towar_list", towar_list);
        f.text("member_ship_form", member_ship_form);
    }
};

struct GetProjectBuyerInventory {
    // Empty when the body has no Response; test it before reaching for the figures.
    std::optional<ResponseGetProjectBuyerInventory> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_sale_management_main

get_sale_management_main::GetProjectBuyerInventory getProjectBuyerInventoryFromJson(const QByteArray& body);
