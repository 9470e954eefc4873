/*
 * Models the reply that lists a slab's lab test reports, as a Response object around a list of
 * entries. The io templates name the JSON keys once for both directions, and the entries' two
 * dates pass through strictDateTime. One unreadable date throws ParseError out of the whole read,
 * so no partly filled list is returned.
 */
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <optional>

#include "utils/json_date_time.h"
#include "utils/json_record.h"

namespace get_all_slab_report {

// A date-time key read strictly: none when absent or null, a failure when its text is no ISO-8601 date-time.
template <class Io> void strictDateTime(Io& f, const char* key, std::optional<QDateTime>& v) {
    // The branch is chosen at compile time: a writer has no text to check and hands the value on,
    // while any other Io type is treated as a reader.
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        dateTimeField(f, key, v);
    } else {
        Text t;
        f.text(key, t);
        // Just a null text skips the parsing. An empty text is present, so it goes to parseIso
        // like any other and throws if that gives nothing.
        v = t ? DateFormat::parseIso(*t) : std::nullopt;
        if (t && !v)
            throw ParseError(QStringLiteral("%1 is not an ISO-8601 date-time").arg(QLatin1String(key)));
    }
}

// One lab test report of a slab.
struct LabReportList {
    Text lab_testing_report_id;
    Text lab_testing_report; // the file's name in the media folder "lab-report"
    Text project_slab_id_fk;
    Text lab_testing_remarks;
    // Held as a raw JSON value, so its type is not fixed here, unlike the text ids beside it.
    QJsonValue user_id_fk;
    Text lab_testing_report_status;
    std::optional<QDateTime> lab_testing_report_update_at;
    std::optional<QDateTime> lab_testing_report_created_at;
    template <class Io> void io(Io& f) {
        f.text("lab_testing_report_id", lab_testing_report_id);
        f.text("lab_testing_report", lab_testing_report);
        f.text("project_slab_id_fk", project_slab_id_fk);
        f.text("lab_testing_remarks", lab_testing_remarks);
        f.value("user_id_fk", user_id_fk);
        f.text("lab_testing_report_status", lab_testing_report_status);
        strictDateTime(f, "lab_testing_report_update_at", lab_testing_report_update_at);
        strictDateTime(f, "lab_testing_report_created_at", lab_testing_report_created_at);
    }
};

struct GetAllSlabReportResponse {
    Text error_code;
    Text msg;
    QList<LabReportList> lab_report_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("lab_report_list", lab_report_list);
    }
};

struct GetAllSlabReport {
    // Stays optional, so a caller must test it before it reaches for the list.
    std::optional<GetAllSlabReportResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_all_slab_report

using get_all_slab_report::GetAllSlabReport;
using get_all_slab_report::GetAllSlabReportResponse;
using get_all_slab_report::LabReportList;

GetAllSlabReport getAllSlabReportFromJson(const QByteArray& body);
