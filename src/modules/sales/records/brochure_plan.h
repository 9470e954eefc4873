/*
 * Describes the brochure reply: a Response object holding a code, a message and the list of files.
 * Each io hands its fields to the given Io under their JSON keys, so a new field needs both a
 * member and a line there.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"
#include "core/records/sales_dates.h"

// The brochure files of a project and tower.
namespace brochure_plan {

struct SellBrochurePlan {
    Text brochure_plan_id;
    Text project_id;
    Text brochure_plan_image; // the file name in the brochure folder
    std::optional<QDateTime> created_at;
    Text plan_name;
    Text brochure_tower_id_fk;
    template <class Io> void io(Io& f) {
        f.text("brochure_plan_id", brochure_plan_id);
        f.text("project_id", project_id);
        f.text("brochure_plan_image", brochure_plan_image);
        // Held as a date and time, not Text, so it goes through the SalesDates helper instead of
        // f.text.
        SalesDates::timestamp(f, "created_at", created_at);
        f.text("plan_name", plan_name);
        f.text("brochure_tower_id_fk", brochure_tower_id_fk);
    }
};

struct BrochurePlanResponse {
    Text error_code;
    Text msg;
    QList<SellBrochurePlan> sell_brochure_plan;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("sell_brochure_plan", sell_brochure_plan);
    }
};

struct BrochurePlan {
    // Check for a value before reaching the list.
    std::optional<BrochurePlanResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace brochure_plan

brochure_plan::BrochurePlan brochurePlanFromJson(const QByteArray& body);
