/*
 * Holds the records for a reply that lists daily progress reports, from the outer envelope through
 * the response to the single report. A record names its JSON keys in an io template whose visitor
 * type is a parameter, so a pass over the record meets the keys in one fixed order. The object and
 * list calls are what lead a pass from one record into the next.
 */
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_date_time.h"
#include "core/json_record.h"

namespace get_project_dpr_list {

// One daily progress report of a slab as listed. The report's JSON texts are kept as they came: the list does
// not read them.
struct ProjctDprList {
    Text mst_project_dpr_id;
    Text user_id_fk;
    Text project_id_fk;
    Text towar_id_fk;
    Text slab_id_fk;
    // A QJsonValue can hold a string, number, object, array or null, so these fields keep
    // whichever shape arrives without a conversion.
    QJsonValue consultant_json;
    QJsonValue drp_work_json;
    QJsonValue drp_labour_json;
    QJsonValue dpr_activity_json;
    QJsonValue dpr_order_delivered;
    Text drp_sr_no;
    Text drp_start_no;
    // An empty optional means there is no date; test it before taking the value.
    std::optional<QDateTime> drp_issue_date;
    Text drp_total_man_power;
    std::optional<QDateTime> drp_updated_at;
    std::optional<QDateTime> drp_created_at;
    Text drp_status; // "1": generated, its PDF exists
    Text drp_file_name;
    Text drp_upload_doc;
    Text drp_work_type;
    Text drop_user_id_fk;
    QJsonValue dpr_today_plan_activity;
    QJsonValue dpr_yesterday_activity;
    Text dpr_difficulti_requirement;
    Text file_delete;
    Text user_name;
    QList<QString> upload_image;
    template <class Io> void io(Io& f) {
        // The keys are the wire names, odd spellings such as "towar_id_fk" and the drp_, dpr_ and
        // drop_ mix included. Correcting one here alone would part the member from its JSON value.
        f.text("mst_project_dpr_id", mst_project_dpr_id);
        f.text("user_id_fk", user_id_fk);
        f.text("project_id_fk", project_id_fk);
        f.text("towar_id_fk", towar_id_fk);
        f.text("slab_id_fk", slab_id_fk);
        f.value("consultant_json", consultant_json);
        f.value("drp_work_json", drp_work_json);
        f.value("drp_labour_json", drp_labour_json);
        f.value("dpr_activity_json", dpr_activity_json);
        f.value("dpr_order_delivered", dpr_order_delivered);
        f.text("drp_sr_no", drp_sr_no);
        f.text("drp_start_no", drp_start_no);
        dateTimeField(f, "drp_issue_date", drp_issue_date);
        // The figure still ends up in a Text member, so adding it up over several reports needs a
        // conversion first.
        f.numberText("drp_total_man_power", drp_total_man_power);
        dateTimeField(f, "drp_updated_at", drp_updated_at);
        dateTimeField(f, "drp_created_at", drp_created_at);
        f.text("drp_status", drp_status);
        f.text("drp_file_name", drp_file_name);
        f.text("drp_upload_doc", drp_upload_doc);
        f.text("drp_work_type", drp_work_type);
        f.text("drop_user_id_fk", drop_user_id_fk);
        f.value("dpr_today_plan_activity", dpr_today_plan_activity);
        f.value("dpr_yesterday_activity", dpr_yesterday_activity);
        f.text("dpr_difficulti_requirement", dpr_difficulti_requirement);
        f.text("file_delete", file_delete);
        f.text("user_name", user_name);
        // The images are plain strings with no keys of their own, hence textList here and not
        // list.
        f.textList("upload_image", upload_image);
    }
};

// error_code and msg sit in the body beside the rows, so the outcome they report is separate from
// the HTTP status. The labour figures and the offset are text too, and the list may be empty.
struct GetProjectDprListResponse {
    Text error_code;
    Text msg;
    Text active_contractor;
    Text skilled_labour;
    Text unskilled_labour;
    QList<ProjctDprList> projct_dpr_list;
    Text offset;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("active_contractor", active_contractor);
        f.text("skilled_labour", skilled_labour);
        f.text("unskilled_labour", unskilled_labour);
        f.list("projct_dpr_list", projct_dpr_list);
        f.text("offset", offset);
    }
};

struct GetProjectDprList {
    // Starts empty, so callers must test it before reaching for the rows.
    std::optional<GetProjectDprListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_project_dpr_list

using get_project_dpr_list::GetProjectDprList;
using get_project_dpr_list::GetProjectDprListResponse;
using get_project_dpr_list::ProjctDprList;

GetProjectDprList getProjectDprListFromJson(const QByteArray& body);
