/*
 * Describes the reply to the masonry status query as an outer object with an optional Response
 * that holds the filed reports. The layout is close to the slab status reply, but the keys differ,
 * so each has its own records and io(). MasonryStatusScreen fetches the Response type directly and
 * shows the first entry.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_record.h"

namespace get_masonry_status {

// One filed status report of a masonry check.
struct MasonryReport {
    Text masonry_start_date;
    Text masonry_report_review;
    Text masonry_report_ok_id;
    // MasonryStatusScreen shows this as the completion date, and est_complet_date as the estimated
    // one.
    Text submit_date;
    Text est_complet_date;
    QList<QString> image;
    QJsonValue report_vedio; // any values; each element is used by its text form
    template <class Io> void io(Io& f) {
        f.text("masonry_start_date", masonry_start_date);
        f.text("masonry_report_review", masonry_report_review);
        f.text("masonry_report_ok_id", masonry_report_ok_id);
        f.text("submit_date", submit_date);
        f.text("est_complet_date", est_complet_date);
        f.textList("image", image);
        f.value("report_vedio", report_vedio);
    }
};

struct GetMasonryStatusResponse {
    Text error_code;
    Text msg;
    QList<MasonryReport> masonry_report;
    // The key is expire here but is_expire in the slab status reply.
    Text expire;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("masonry_report", masonry_report);
        f.text("expire", expire);
    }
};

struct GetMasonryStatus {
    std::optional<GetMasonryStatusResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_masonry_status

using get_masonry_status::GetMasonryStatus;
using get_masonry_status::GetMasonryStatusResponse;
using get_masonry_status::MasonryReport;

GetMasonryStatus getMasonryStatusFromJson(const QByteArray& body);
