/*
 * Holds the reply that carries a project's start and end dates, wrapped in an optional Response.
 */
#pragma once

#include <optional>

#include "core/json_record.h"
#include "modules/schedule/records/schedule_dates.h"

namespace update_project_pms_info {

struct UpdateProjectPmsInfoResponse {
    Text error_code;
    Text msg;
    // Both dates go through optionalDate, so a missing or unreadable one stays none instead of
    // turning into kEarly or kLate. Callers must test each before using it.
    std::optional<QDate> pms_start_date;
    std::optional<QDate> pms_end_date;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        schedule_dates::optionalDate(f, "pms_start_date", pms_start_date);
        schedule_dates::optionalDate(f, "pms_end_date", pms_end_date);
    }
};

struct UpdateProjectPmsInfo {
    std::optional<UpdateProjectPmsInfoResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace update_project_pms_info

using update_project_pms_info::UpdateProjectPmsInfo;
using update_project_pms_info::UpdateProjectPmsInfoResponse;

UpdateProjectPmsInfo updateProjectPmsInfoFromJson(const QByteArray& body);
