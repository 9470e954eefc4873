/*
 * Describes the reply that brings a saved report back for editing. Its contractor, work, labour
 * and activity lists use the same element records as the contractor reply, so the form can handle
 * new and saved reports alike. Those elements write differently from how they read, which matters
 * once a loaded report is sent again.
 */
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_date_time.h"
#include "core/json_record.h"
#include "modules/dailyreports/records/get_project_dpr_contractor.h"

namespace get_edit_dpr_response {

// A saved report, to be continued on the form.
struct ProjectDprDetails {
    // The prefixes dpr_, drp_ and drop_ are mixed in these members and in their JSON keys. The key
    // strings in io must match the reply letter for letter, so tidying up one of them would lose
    // its field.
    Text mst_project_dpr_id;
    Text user_id_fk;
    Text project_id_fk;
    Text towar_id_fk;
    Text slab_id_fk;
    // Reading a contractor leaves isSelected at false, here and in its skills, because their io
    // handles that flag only when writing; a selection has to be set after loading.
    QList<ContrctorList> consultant_json;
    QList<WorkProgress> drp_work_json;
    QList<CustomType> drp_labour_json;
    QList<Skill> dpr_activity_json;
    QJsonValue dpr_order_delivered; // taken over as it came
    Text drp_sr_no;
    Text drp_start_no;
    std::optional<QDateTime> drp_issue_date;
    // The total is text filled through numberText, and nothing here compares it with the counts in
    // drp_labour_json.
    Text drp_total_man_power;
    std::optional<QDateTime> drp_updated_at;
    std::optional<QDateTime> drp_created_at;
    Text drp_status;
    QJsonValue drp_file_name; // taken over as it came
    Text drp_upload_doc;
    Text drp_work_type;
    Text drop_user_id_fk;
    // Reading fills description and targetdate, but the writer sends descriptionEdit and
    // targetDateEdit. A row loaded with the description "Plaster" goes back with an empty one
    // unless descriptionEdit has been filled in between.
    QList<DprYesterdayActivity> dpr_today_plan_activity;
    QList<DprYesterdayActivity> dpr_yesterday_activity;
    Text dpr_difficulti_requirement;
    Text file_delete;
    QList<QString> upload_image;
    template <class Io> void io(Io& f) {
        f.text("mst_project_dpr_id", mst_project_dpr_id);
        f.text("user_id_fk", user_id_fk);
        f.text("project_id_fk", project_id_fk);
        f.text("towar_id_fk", towar_id_fk);
        f.text("slab_id_fk", slab_id_fk);
        f.list("consultant_json", consultant_json);
        f.list("drp_work_json", drp_work_json);
        f.list("drp_labour_json", drp_labour_json);
        f.list("dpr_activity_json", dpr_activity_json);
        f.value("dpr_order_delivered", dpr_order_delivered);
        f.text("drp_sr_no", drp_sr_no);
        f.text("drp_start_no", drp_start_no);
        dateTimeField(f, "drp_issue_date", drp_issue_date);
        f.numberText("drp_total_man_power", drp_total_man_power);
        dateTimeField(f, "drp_updated_at", drp_updated_at);
        dateTimeField(f, "drp_created_at", drp_created_at);
        f.text("drp_status", drp_status);
        f.value("drp_file_name", drp_file_name);
        f.text("drp_upload_doc", drp_upload_doc);
        f.text("drp_work_type", drp_work_type);
        f.text("drop_user_id_fk", drop_user_id_fk);
        f.list("dpr_today_plan_activity", dpr_today_plan_activity);
        f.list("dpr_yesterday_activity", dpr_yesterday_activity);
        f.text("dpr_difficulti_requirement", dpr_difficulti_requirement);
        f.text("file_delete", file_delete);
        f.textList("upload_image", upload_image);
    }
};

struct Response {
    Text error_code;
    Text msg;
    // Optional within the reply, so an answer can carry error_code and msg without a report.
    std::optional<ProjectDprDetails> project_dpr_details;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.object("project_dpr_details", project_dpr_details);
    }
};

struct GetEditDprResponse {
    // The type is written with its namespace because the member has the same name as the struct.
    // It is a plain member read through requiredObject, whereas the other replies here keep an
    // optional Response, so there is no empty state to test for.
    get_edit_dpr_response::Response Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_edit_dpr_response

using get_edit_dpr_response::GetEditDprResponse;
using get_edit_dpr_response::ProjectDprDetails;

GetEditDprResponse getEditDprResponseFromJson(const QByteArray& body);
