/*
 * Describes the reply to the slab status query as nested records: an outer object, its optional
 * Response, and the list of reports inside. Each io() pairs a JSON key with a member, so a new
 * member also needs its line there. SlabStatusScreen fetches the Response type directly and shows
 * the first entry of the list.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_record.h"

namespace getLabReportOk {

// One filed status report of a slab check.
struct SlabReport {
    Text slab_start_date;
    Text slab_report_review;
    Text slab_report_ok_id;
    // SlabStatusScreen shows this as the completion date, and est_complet_date as the estimated
    // one.
    Text submit_date;
    Text est_complet_date;
    QList<QString> image;
    QJsonValue report_vedio; // any values; each element is used by its text form
    Text image_path;
    template <class Io> void io(Io& f) {
        f.text("slab_start_date", slab_start_date);
        f.text("slab_report_review", slab_report_review);
        f.text("slab_report_ok_id", slab_report_ok_id);
        f.text("submit_date", submit_date);
        f.text("est_complet_date", est_complet_date);
        f.textList("image", image);
        f.value("report_vedio", report_vedio);
        f.text("image_path", image_path);
    }
};

struct GetLabReportOkResponse {
    Text error_code;
    Text msg;
    // May be empty; SlabStatusScreen then hands on std::nullopt instead of a report.
    QList<SlabReport> slab_report;
    Text is_expire;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("slab_report", slab_report);
        f.text("is_expire", is_expire);
    }
};

struct GetLabReportOk {
    std::optional<GetLabReportOkResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace getLabReportOk

using getLabReportOk::GetLabReportOk;
using getLabReportOk::GetLabReportOkResponse;
using getLabReportOk::SlabReport;

GetLabReportOk getLabReportOkFromJson(const QByteArray& body);
