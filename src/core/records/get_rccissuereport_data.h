/*
 * Holds the issues reported on slabs and the reply that lists them. Reading descends from a
 * required Response to the list of SlabIssueReport. The project home reuses that record and holds
 * it through SlabIssueList, so a new field in its io applies to both replies.
 */
#pragma once

#include <QList>
#include <memory>

#include "core/json_record.h"

namespace get_rccissuereport_data {

// One issue reported on a slab or on one of its drawings.
struct SlabIssueReport {
    Text mst_slab_issuer_report_id;
    Text issue_in;
    Text reports;
    Text extracomment;
    Text submitdate;
    Text resolvedate;
    Text user_id_fk;
    Text issue_resolve;
    Text issus_in_name;
    // Not the same field as reported_by below: each has its own key, and either can be absent
    // without the other.
    Text report_by;
    Text report_to_name;
    Text report_to;
    Text reported_by;
    Text empname;
    Text issue_resolve_btn;
    Text resolved_date;
    QList<QString> image;
    QList<QString> slab_vedio;
    Text image_path;
    template <class Io> void io(Io& f) {
        f.text("mst_slab_issuer_report_id", mst_slab_issuer_report_id);
        f.text("issue_in", issue_in);
        f.text("reports", reports);
        f.text("extracomment", extracomment);
        f.text("submitdate", submitdate);
        f.text("resolvedate", resolvedate);
        f.text("user_id_fk", user_id_fk);
        f.text("issue_resolve", issue_resolve);
        f.text("issus_in_name", issus_in_name);
        f.text("report_by", report_by);
        f.text("report_to_name", report_to_name);
        f.text("report_to", report_to);
        f.text("reported_by", reported_by);
        f.text("empname", empname);
        f.text("issue_resolve_btn", issue_resolve_btn);
        f.text("resolved_date", resolved_date);
        // Required, with null counted as a failure, while slab_vedio on the next line is an
        // ordinary text list.
        f.requiredTextList("image", image, ListRule::NullFails);
        f.textList("slab_vedio", slab_vedio);
        f.text("image_path", image_path);
    }
};

// A list of issues that every holder shares: the issue screens remove a resolved issue from the very list
// the project home handed them.
using SlabIssueList = std::shared_ptr<QList<SlabIssueReport>>;

// The two status fields are plain strings read as required, so unlike a Text they have no absent
// state to test. The issues are held by value here; to share them, move or copy them into a
// SlabIssueList.
struct RccIssueReportsDataResponse {
    QString error_code;
    QString msg;
    QList<SlabIssueReport> slab_issue_report;
    template <class Io> void io(Io& f) {
        f.requiredText("error_code", error_code);
        f.requiredText("msg", msg);
        f.requiredList("slab_issue_report", slab_issue_report, ListRule::NullFails);
    }
};

struct RccIssueReportsData {
    // Held directly and read as required, so a parsed record can be used without testing for a
    // Response.
    RccIssueReportsDataResponse Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_rccissuereport_data

using get_rccissuereport_data::RccIssueReportsData;
using get_rccissuereport_data::RccIssueReportsDataResponse;
using get_rccissuereport_data::SlabIssueList;
using get_rccissuereport_data::SlabIssueReport;

RccIssueReportsData rccIssueReportsDataFromJson(const QByteArray& body);
