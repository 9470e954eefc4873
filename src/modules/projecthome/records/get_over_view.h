/*
 * Describes the overview reply as a tree of records: the outer object, the response, one optional
 * record per module, and the lists inside the modules. Each record lists its keys once in a
 * template io method, which hands the members to whichever visitor is passed in. The cards work
 * directly on some of these types, such as LineChart, SlabConsumption and AvailableValue, so a
 * change to a member here reaches their code too.
 */
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/json_record.h"

namespace get_over_view {

struct LineChart {
    Text name;
    Text id;
    // The slab chart plots this figure as days, whatever its key says, and leaves out a point
    // whose figure cannot be read.
    Text percentage;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.text("id", id);
        f.numberText("percentage", percentage);
    }
};

// The consumption table shows quantity under the last slab and total_quantity under the total; an
// absent one leaves an empty cell.
struct SlabConsumption {
    Text name;
    Text quantity;
    Text total_quantity;
    Text unit;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.numberText("quantity", quantity);
        f.numberText("total_quantity", total_quantity);
        f.text("unit", unit);
    }
};

struct RccModule {
    QList<LineChart> line_chart;
    Text slab_speed;
    QList<SlabConsumption> slab_consumption;
    // Plain strings, hence textList in io, while the list of the same key in OModule holds records
    // and uses list.
    QList<QString> last_update;
    Text is_active;
    template <class Io> void io(Io& f) {
        f.list("line_chart", line_chart);
        // Taken as text, not as a number, unlike the quantities in the consumption rows.
        f.text("slab_speed", slab_speed);
        f.list("slab_consumption", slab_consumption);
        f.textList("last_update", last_update);
        f.text("is_active", is_active);
    }
};

struct LastUpdate {
    Text name;
    Text type;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.text("type", type);
    }
};

// The purchase-order or the work-order part of the overview.
struct OModule {
    Text total_open_po;
    Text total_issued_po;
    Text total_due;
    Text total_paid;
    // Each entry is a record with a name and a type, not a bare string.
    QList<LastUpdate> last_update;
    Text is_active;
    template <class Io> void io(Io& f) {
        f.numberText("total_open_po", total_open_po);
        f.numberText("total_issued_po", total_issued_po);
        f.numberText("total_due", total_due);
        f.numberText("total_paid", total_paid);
        f.list("last_update", last_update);
        f.text("is_active", is_active);
    }
};

struct PieChart {
    Text name;
    Text value;
    // The key begins with a capital letter, unlike the other "percentage" keys here. JSON keys are
    // case-sensitive, so the spelling must stay.
    Text Percentage;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.numberText("value", value);
        f.numberText("Percentage", Percentage);
    }
};

struct TotoalExpired {
    Text name;
    Text date;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.text("date", date);
    }
};

struct PermissionModule {
    // Both chart lists share one element type; only their keys tell them apart.
    QList<PieChart> pie_chart;
    QList<PieChart> pie_chart_value;
    // This list and totoal_pending hold plain strings, while totoal_expired holds records with a
    // name and a date, so io uses two different list calls.
    QList<QString> latest_issued;
    QList<TotoalExpired> totoal_expired;
    QList<QString> totoal_pending;
    Text is_active;
    template <class Io> void io(Io& f) {
        f.list("pie_chart", pie_chart);
        f.list("pie_chart_value", pie_chart_value);
        f.textList("latest_issued", latest_issued);
        f.list("totoal_expired", totoal_expired);
        f.textList("totoal_pending", totoal_pending);
        f.text("is_active", is_active);
    }
};

// One entry of either over-budget list.
struct ContractOverBudget {
    Text name;
    Text amount;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.numberText("amount", amount);
    }
};

struct BudgetModule {
    QJsonValue half_pie; // not shown; kept as it came
    Text half_pie_value;
    Text total_budget;
    Text total_spend;
    // Material and contract entries have the same shape, a name and an amount, and so share one
    // type.
    QList<ContractOverBudget> raw_material_over_budget;
    QList<ContractOverBudget> contract_over_budget;
    Text is_active;
    template <class Io> void io(Io& f) {
        // Handed over as a raw JSON value, so no particular shape is required of it.
        f.value("half_pie", half_pie);
        f.numberText("half_pie_value", half_pie_value);
        f.numberText("total_budget", total_budget);
        f.numberText("total_spend", total_spend);
        f.list("raw_material_over_budget", raw_material_over_budget);
        f.list("contract_over_budget", contract_over_budget);
        f.text("is_active", is_active);
    }
};

// One entry of either sales list.
struct AvailableValue {
    Text percentage;
    Text value;
    template <class Io> void io(Io& f) {
        f.numberText("percentage", percentage);
        f.numberText("value", value);
    }
};

struct SalesModule {
    Text payment_status_receive;
    Text payment_status_over;
    // These are lists, but the bar drawn from such a list uses only its first entry.
    QList<AvailableValue> available_value;
    QList<AvailableValue> success_lead;
    Text pending_request;
    Text next_target_price;
    Text unsold_inventry;
    Text is_active;
    template <class Io> void io(Io& f) {
        // The two payment texts go through text, whereas the three figures further down go through
        // numberText.
        f.text("payment_status_receive", payment_status_receive);
        f.text("payment_status_over", payment_status_over);
        f.list("available_value", available_value);
        f.list("success_lead", success_lead);
        f.numberText("pending_request", pending_request);
        f.numberText("next_target_price", next_target_price);
        f.numberText("unsold_inventry", unsold_inventry);
        f.text("is_active", is_active);
    }
};

struct GetOverViewResponse {
    Text error_code;
    Text msg;
    // Each module is optional on its own, so one that is absent differs from one that came with
    // empty fields. Test the optional before reading, and is_active inside it separately.
    std::optional<RccModule> rcc_module;
    std::optional<OModule> po_module;
    std::optional<OModule> wo_module;
    std::optional<PermissionModule> permission_module;
    std::optional<BudgetModule> budget_module;
    std::optional<SalesModule> sales_module;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.object("rcc_module", rcc_module);
        // Both order modules are read into the same type; the key alone decides which member is
        // filled.
        f.object("po_module", po_module);
        f.object("wo_module", wo_module);
        f.object("permission_module", permission_module);
        f.object("budget_module", budget_module);
        f.object("sales_module", sales_module);
    }
};

struct GetOverView {
    // The response is optional too, so a caller has two levels to check before it reaches a
    // module.
    std::optional<GetOverViewResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_over_view

using get_over_view::GetOverView;
using get_over_view::GetOverViewResponse;

get_over_view::GetOverView getOverViewFromJson(const QByteArray& body);
