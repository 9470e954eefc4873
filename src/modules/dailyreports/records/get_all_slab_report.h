/*
 * Describes the reply that lists a slab's lab reports: an outer record holds an optional Response,
 * which holds the status texts and the list. Parsing starts at the outer record and descends
 * through the io templates, so a new field needs both a member and a line in io.
 */
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_date_time.h"
#include "core/json_record.h"

namespace get_all_slab_report {

// One lab test report of a slab.
struct LabReportList {
    Text lab_testing_report_id;
    Text lab_testing_report; // the file's name in the media folder "lab-report"
    Text project_slab_id_fk;
    Text lab_testing_remarks;
    // Kept as a raw JSON value, so its JSON type survives; code that needs text has to convert it.
    QJsonValue user_id_fk;
    Text lab_testing_report_status;
    // Optional, so a missing time can be told from a real one; both times pass through
    // dateTimeField instead of a method of Io.
    std::optional<QDateTime> lab_testing_report_update_at;
    std::optional<QDateTime> lab_testing_report_created_at;
    template <class Io> void io(Io& f) {
        f.text("lab_testing_report_id", lab_testing_report_id);
        f.text("lab_testing_report", lab_testing_report);
        f.text("project_slab_id_fk", project_slab_id_fk);
        f.text("lab_testing_remarks", lab_testing_remarks);
        f.value("user_id_fk", user_id_fk);
        f.text("lab_testing_report_status", lab_testing_report_status);
        dateTimeField(f, "lab_testing_report_update_at", lab_testing_report_update_at);
        dateTimeField(f, "lab_testing_report_created_at", lab_testing_report_created_at);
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
    // Check this before reading the list, as it can be empty.
    std::optional<GetAllSlabReportResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_all_slab_report

using get_all_slab_report::GetAllSlabReport;
using get_all_slab_report::GetAllSlabReportResponse;
using get_all_slab_report::LabReportList;

GetAllSlabReport getAllSlabReportFromJson(const QByteArray& body);
