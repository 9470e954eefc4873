/*
 * Describes the reply that lists the issues of a masonry check as nested records, from the outer
 * object through an optional Response to the entries. One io() template per record pairs JSON keys
 * with members, and f decides what is done with each pair. A member added without a line in io()
 * would keep its default value.
 */
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_date_time.h"
#include "core/json_record.h"

namespace get_masonry_issue_report {

// One issue reported on a masonry drawing check.
struct MasonryIssueReport {
    Text masonry_approved_by_id;
    Text mst_masonry_issue_report_id;
    Text issue_in;
    Text reports;
    Text extracomment;
    Text submitdate;
    std::optional<QDateTime> resolvedate; // read by no screen: a text that is no date counts as absent
    Text user_id_fk;
    Text issue_resolve;
    Text empname;
    Text issus_in_name;
    Text report_by;
    Text report_to_name;
    Text report_to;
    // A key of its own beside resolvedate; it stays plain text, so it needs no date format.
    Text resolved_date;
    QList<QString> image;
    QJsonValue report_vedio; // elements taken as they come
    Text issue_resolve_btn;
    template <class Io> void io(Io& f) {
        f.text("masonry_approved_by_id", masonry_approved_by_id);
        f.text("mst_masonry_issue_report_id", mst_masonry_issue_report_id);
        f.text("issue_in", issue_in);
        f.text("reports", reports);
        f.text("extracomment", extracomment);
        f.text("submitdate", submitdate);
        // This member is a QDateTime and so needs dateTimeField; submitdate and resolved_date are
        // Text and go through f.text.
        dateTimeField(f, "resolvedate", resolvedate);
        f.text("user_id_fk", user_id_fk);
        f.text("issue_resolve", issue_resolve);
        f.text("empname", empname);
        // The quoted key must match the JSON letter for letter, so its spelling can't be tidied
        // here alone.
        f.text("issus_in_name", issus_in_name);
        f.text("report_by", report_by);
        f.text("report_to_name", report_to_name);
        f.text("report_to", report_to);
        f.text("resolved_date", resolved_date);
        f.textList("image", image);
        f.value("report_vedio", report_vedio);
        f.text("issue_resolve_btn", issue_resolve_btn);
    }
};

struct GetMasonryIssueReportResponse {
    Text error_code;
    Text msg;
    QList<MasonryIssueReport> masonry_issue_report;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("masonry_issue_report", masonry_issue_report);
    }
};

struct GetMasonryIssueReport {
    // Optional, so that an absent Response can be held apart from one with an empty list.
    std::optional<GetMasonryIssueReportResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_masonry_issue_report

using get_masonry_issue_report::GetMasonryIssueReport;
using get_masonry_issue_report::GetMasonryIssueReportResponse;
using get_masonry_issue_report::MasonryIssueReport;

GetMasonryIssueReport getMasonryIssueReportFromJson(const QByteArray& body);
