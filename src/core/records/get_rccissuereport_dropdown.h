#pragma once

#include <QList>
#include <QString>
#include <type_traits>

#include "core/json_record.h"

namespace get_rccissuereport_dropdown {

// An area an issue can be in; neither issue screen shows or sends them.
struct IssueIn {
    QString issue_in_id;
    QString issue_in_name;
    template <class Io> void io(Io& f) {
        f.requiredText("issue_in_id", issue_in_id);
        f.requiredText("issue_in_name", issue_in_name);
    }
};

// A person an issue can be reported to; the tick is the screen's, never the service's.
struct ReportTo {
    QString report_to_id;
    QString report_to_name;
    bool isSelected = false;
    template <class Io> void io(Io& f) {
        f.requiredText("report_to_id", report_to_id);
        f.requiredText("report_to_name", report_to_name);
        if constexpr (std::is_same_v<Io, JsonWriter>)
            f.boolean("isSelected", std::optional<bool>(isSelected));
    }
};

struct RccIssueReportDropdownDataResponse {
    QString error_code;
    QString msg;
    QList<IssueIn> issue_in;
    QList<ReportTo> report_to;
    template <class Io> void io(Io& f) {
        f.requiredText("error_code", error_code);
        f.requiredText("msg", msg);
        f.requiredList("issue_in", issue_in);
        f.requiredList("report_to", report_to);
    }
};

struct RccIssueReportDropdownData {
    RccIssueReportDropdownDataResponse Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

// One issue being entered on an issue screen (in memory only).
struct AddIssue {
    QString issueTextEditingController;  // the remarks
    QString selectReportingToStrings;    // the chosen ids joined by ","
    QString selectReportingToController; // their names joined by ", "
    QString arrayFiles;                  // the picked file's path, "" when none
};

// One entry of the `report_issue` list a submit sends.
struct ReportIssue {
    QString issue_in;
    QString report_to;
    QString remarks;
    template <class Io> void io(Io& f) {
        f.requiredText("issue_in", issue_in);
        f.requiredText("report_to", report_to);
        f.requiredText("remarks", remarks);
    }
};

} // namespace get_rccissuereport_dropdown

using get_rccissuereport_dropdown::AddIssue;
using get_rccissuereport_dropdown::IssueIn;
using get_rccissuereport_dropdown::RccIssueReportDropdownData;
using get_rccissuereport_dropdown::RccIssueReportDropdownDataResponse;
using get_rccissuereport_dropdown::ReportIssue;
using get_rccissuereport_dropdown::ReportTo;

RccIssueReportDropdownData rccIssueReportDropdownDataFromJson(const QByteArray& body);
