#pragma once

#include <QList>
#include <optional>
#include <type_traits>

#include "core/json_record.h"

// The records of a daily progress report. Where a record is sent back as part of a report, its writer differs
// from its reader: it adds the form's flags and writes what the form's inputs hold.
namespace get_project_dpr_contractor {

// A kind of work a contractor does; on the report form, an activity.
struct Skill {
    Text mst_work_name;
    Text mst_work_id;
    bool isSelected = false;
    template <class Io> void io(Io& f) {
        f.text("mst_work_name", mst_work_name);
        f.text("mst_work_id", mst_work_id);
        if constexpr (std::is_same_v<Io, JsonWriter>)
            f.boolean("isSelected", isSelected);
    }
};

struct ContrctorList {
    Text company_id;
    Text count; // the labour count; null until the service or the user gives one
    Text company_name;
    QList<Skill> skill;
    bool isSelected = false;
    template <class Io> void io(Io& f) {
        if constexpr (std::is_same_v<Io, JsonWriter>) {
            f.text("company_id", company_id);
            f.text("company_name", company_name);
            f.list("skill", skill);
            f.boolean("isSelected", isSelected);
            f.numberText("count", count);
        } else {
            f.text("company_id", company_id);
            f.numberText("count", count);
            f.text("company_name", company_name);
            f.list("skill", skill);
        }
    }
};

// A labour category whose head count the report records.
struct CustomType {
    Text name;
    Text id;
    Text value; // the head count as typed
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.text("id", id);
        f.numberText("value", value);
    }
};

// One line of work progress and accomplishment.
struct WorkProgress {
    Text id;
    Text title;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("title", title);
    }
};

// One planned activity: yesterday's work or a row of today's plan.
struct DprYesterdayActivity {
    Text id;
    Text targetdate;
    Text description;
    bool ticked = false;
    QString typed;           // what was typed into the row's planned-activity input during this visit
    QString descriptionEdit; // the row's description input
    QString targetDateEdit;  // the row's target-date input
    template <class Io> void io(Io& f) {
        if constexpr (std::is_same_v<Io, JsonWriter>) {
            // A row goes as its inputs hold it.
            f.text("id", id);
            f.textOrEmpty("targetdate", targetDateEdit);
            f.textOrEmpty("description", descriptionEdit);
        } else {
            f.text("id", id);
            f.text("targetdate", targetdate);
            f.text("description", description);
        }
    }
};

// Goods delivered to the slab.
struct OrderDeliveredList {
    Text name;
    Text total_quantity;
    Text unit;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.numberText("total_quantity", total_quantity);
        f.text("unit", unit);
    }
};

struct ResponseGetProjectDprContractor {
    Text error_code;
    Text msg;
    QList<DprYesterdayActivity> dpr_yesterday_activity;
    QList<ContrctorList> contrctor_list;
    QList<CustomType> custom_type;
    QList<OrderDeliveredList> order_delivered_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("dpr_yesterday_activity", dpr_yesterday_activity);
        f.list("contrctor_list", contrctor_list);
        f.list("custom_type", custom_type);
        f.list("order_delivered_list", order_delivered_list);
    }
};

struct GetProjectDprContractor {
    std::optional<ResponseGetProjectDprContractor> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_project_dpr_contractor

using get_project_dpr_contractor::ContrctorList;
using get_project_dpr_contractor::CustomType;
using get_project_dpr_contractor::DprYesterdayActivity;
using get_project_dpr_contractor::GetProjectDprContractor;
using get_project_dpr_contractor::OrderDeliveredList;
using get_project_dpr_contractor::ResponseGetProjectDprContractor;
using get_project_dpr_contractor::Skill;
using get_project_dpr_contractor::WorkProgress;

GetProjectDprContractor getProjectDprContractorFromJson(const QByteArray& body);
