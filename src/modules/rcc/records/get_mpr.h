/*
 * Describes the list of monthly reports as nested records: the outer object, an optional Response
 * and its entries. The io() of each record walks its members in turn, and f.list does so for each
 * entry of the list. Most values stay as Text, while two timestamps become QDateTime through
 * dateTimeField.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "core/json_date_time.h"
#include "core/json_record.h"

namespace get_mpr {

// One monthly progress report of a tower: a file with its review.
struct MonthlyReport {
    Text slab_monthly_id;
    Text project_id_fk;
    Text towar_id_fk;
    Text slab_mon_document;
    Text slab_mon_description;
    Text user_id_fk;
    Text slab_monthly_status;
    // Read by no screen: a text that is no date counts as absent instead of hiding the list.
    std::optional<QDateTime> slab_monthly_update_at;
    std::optional<QDateTime> slab_monthly_created_at;
    Text generated_by;
    // Separate from slab_monthly_created_at: this one keeps the text as it came, whatever its
    // format.
    Text created_on;
    Text image_path;
    template <class Io> void io(Io& f) {
        f.text("slab_monthly_id", slab_monthly_id);
        f.text("project_id_fk", project_id_fk);
        f.text("towar_id_fk", towar_id_fk);
        f.text("slab_mon_document", slab_mon_document);
        f.text("slab_mon_description", slab_mon_description);
        f.text("user_id_fk", user_id_fk);
        f.text("slab_monthly_status", slab_monthly_status);
        // Both timestamps need dateTimeField because their members are QDateTime; f.text takes the
        // Text members.
        dateTimeField(f, "slab_monthly_update_at", slab_monthly_update_at);
        dateTimeField(f, "slab_monthly_created_at", slab_monthly_created_at);
        f.text("generated_by", generated_by);
        f.text("created_on", created_on);
        f.text("image_path", image_path);
    }
};

struct GetProjectMprListResponse {
    Text error_code;
    Text msg;
    QList<MonthlyReport> monthly_report;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("monthly_report", monthly_report);
    }
};

struct GetProjectMprList {
    // Optional, so a reply without this object can still be represented.
    std::optional<GetProjectMprListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_mpr

using get_mpr::GetProjectMprList;
using get_mpr::GetProjectMprListResponse;
using get_mpr::MonthlyReport;

GetProjectMprList getProjectMprListFromJson(const QByteArray& body);
