/*
 * Describes the reply that lists schedule templates. One template record serves two separate
 * lists, which sit with a status and a message inside an optional Response.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

namespace get_pms_project {

// One schedule template.
struct ProjectDefaultLsit {
    Text mst_project_pms_id;
    Text project_pms_name;
    // Both flags are text, so compare them with "1" instead of testing for presence.
    Text selected_flag; // "1": the template in use
    Text project_pms_decs;
    Text delete_flag; // "1": the user may delete it
    // The keys are bound exactly as spelled, "project_pms_decs" included; a tidied spelling would
    // name another key.
    template <class Io> void io(Io& f) {
        f.text("mst_project_pms_id", mst_project_pms_id);
        f.text("project_pms_name", project_pms_name);
        f.text("selected_flag", selected_flag);
        f.text("project_pms_decs", project_pms_decs);
        f.text("delete_flag", delete_flag);
    }
};

struct ResponseGetyPmsProjectResponse {
    Text error_code;
    Text msg;
    QList<ProjectDefaultLsit> project_pms_details;
    // Same record type as the list above, but filled from its own key, so neither list stands in
    // for the other.
    QList<ProjectDefaultLsit> project_default_lsit;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("project_pms_details", project_pms_details);
        f.list("project_default_lsit", project_default_lsit);
    }
};

struct GetyPmsProjectResponse {
    std::optional<ResponseGetyPmsProjectResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_pms_project

using get_pms_project::GetyPmsProjectResponse;
using get_pms_project::ProjectDefaultLsit;
using get_pms_project::ResponseGetyPmsProjectResponse;

GetyPmsProjectResponse getyPmsProjectResponseFromJson(const QByteArray& body);
