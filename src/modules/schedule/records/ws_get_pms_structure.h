#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

#include "core/json_date_time.h"
#include "core/json_record.h"
#include "modules/schedule/records/get_pms_work_list.h"
#include "modules/schedule/records/schedule_dates.h"

namespace ws_get_pms_structure {

using getPmsWorkList::WorkOrderList;

struct RemarkList {
    Text trans_pms_remark;
    Text user_name;
    QDateTime created_at;
    template <class Io> void io(Io& f) {
        f.text("trans_pms_remark", trans_pms_remark);
        f.text("user_name", user_name);
        requiredDateTimeField(f, "created_at", created_at);
    }
};

struct PmsStructure;
// One item object is held by its node, its parent's `details` and the holder's list alike.
using PmsPtr = std::shared_ptr<PmsStructure>;

// A list of items, each read into its own shared object.
template <class Io, class R> void sharedList(Io& f, const char* key, QList<std::shared_ptr<R>>& v) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        QList<R> copies;
        for (const auto& p : v)
            copies << *p;
        f.list(key, copies);
    } else {
        QList<R> read;
        f.list(key, read);
        v.clear();
        v.reserve(read.size());
        for (R& r : read)
            v << std::make_shared<R>(std::move(r));
    }
}

// A list that stays none when its key is absent or null; written as [] then.
template <class Io, class R> void optionalList(Io& f, const char* key, std::optional<QList<R>>& v) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.list(key, v.value_or(QList<R>()));
    } else {
        QJsonValue present;
        f.value(key, present);
        if (present.isUndefined() || present.isNull()) {
            v.reset();
            return;
        }
        QList<R> read;
        f.list(key, read);
        v = std::move(read);
    }
}

// One schedule item with its subtree.
struct PmsStructure {
    Text mst_pms_id;
    Text parent_id_fk;
    Text pms_category_name;
    Text pms_order_no;
    QDate pms_start_date;
    QDate pms_end_date;
    std::optional<QDate> parent_start_date;
    std::optional<QDate> parent_end_date;
    Text totol_percentage;
    Text consume_percentage;
    QList<PmsPtr> details;
    Text check_status;
    Text project_pms_id_fk;
    QDate min_date;
    QDate max_date;
    Text pms_total_days;
    std::optional<bool> expand; // whether the item's row is listed; set by the client, never written back
    Text pms_color_code;
    QList<RemarkList> remark_list;
    std::optional<QList<WorkOrderList>> work_order_details;

    // Listed in the order the record is written back; reading takes the keys in any order.
    template <class Io> void io(Io& f) {
        using schedule_dates::Missing;
        f.text("mst_pms_id", mst_pms_id);
        f.text("parent_id_fk", parent_id_fk);
        f.text("pms_category_name", pms_category_name);
        f.text("pms_order_no", pms_order_no);
        f.text("pms_color_code", pms_color_code);
        f.text("check_status", check_status);
        schedule_dates::date(f, "pms_start_date", pms_start_date, Missing::EmptyEarly);
        schedule_dates::date(f, "pms_end_date", pms_end_date, Missing::EmptyLate);
        schedule_dates::optionalDate(f, "parent_start_date", parent_start_date);
        schedule_dates::optionalDate(f, "parent_end_date", parent_end_date);
        f.numberText("totol_percentage", totol_percentage);
        f.numberText("consume_percentage", consume_percentage);
        f.numberText("pms_total_days", pms_total_days);
        sharedList(f, "details", details);
        f.list("remark_list", remark_list);
        schedule_dates::date(f, "min_date", min_date, Missing::EmptyOrAbsentLate);
        schedule_dates::date(f, "max_date", max_date, Missing::EmptyOrAbsentEarly);
        optionalList(f, "work_order_details", work_order_details);
        f.text("project_pms_id_fk", project_pms_id_fk);
        if constexpr (!std::is_same_v<Io, JsonWriter>)
            f.boolean("expand", expand);
    }
};

// The header of a tower's schedule.
struct ProjectPmsInfo {
    Text mst_project_pms_id;
    Text project_id_fk;
    Text towar_id_fk;
    Text developer_id_fk;
    Text project_pms_name;
    std::optional<QDate> project_pms_start_date;
    std::optional<QDate> project_pms_end_date;
    Text project_pms_status;
    std::optional<QDateTime> project_pms_updated_at;
    std::optional<QDateTime> project_pms_created_at;
    template <class Io> void io(Io& f) {
        f.text("mst_project_pms_id", mst_project_pms_id);
        f.text("project_id_fk", project_id_fk);
        f.text("towar_id_fk", towar_id_fk);
        f.text("developer_id_fk", developer_id_fk);
        f.text("project_pms_name", project_pms_name);
        schedule_dates::optionalDate(f, "project_pms_start_date", project_pms_start_date);
        schedule_dates::optionalDate(f, "project_pms_end_date", project_pms_end_date);
        f.text("project_pms_status", project_pms_status);
        dateTimeField(f, "project_pms_updated_at", project_pms_updated_at);
        dateTimeField(f, "project_pms_created_at", project_pms_created_at);
    }
};

struct ResponseProjectSchedule {
    Text error_code;
    Text msg;
    Text default_flag; // "1": the whole tree opens expanded
    QList<ProjectPmsInfo> project_pms_info;
    std::optional<QDate> pms_start_date;
    std::optional<QDate> pms_end_date;
    QList<PmsPtr> pms_structure;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("default_flag", default_flag);
        f.list("project_pms_info", project_pms_info);
        schedule_dates::optionalDate(f, "pms_start_date", pms_start_date);
        schedule_dates::optionalDate(f, "pms_end_date", pms_end_date);
        sharedList(f, "pms_structure", pms_structure);
    }
};

struct ProjectSchedule {
    std::optional<ResponseProjectSchedule> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

// One item flattened, as the item update and the duplication send it.
struct DupliacateDataPms {
    Text mstPmsId;
    Text pmsCategoryName;
    Text parentIdFk;
    Text pmsOrderNo;
    Text pmsColorCode;
    std::optional<QDate> pmsStartDate;
    std::optional<QDate> pmsEndDate;
    QDate minDate;
    QDate maxDate;
    Text projectPmsIdFk;
    Text totalDays; // kept, never written
    Text pms_color_code;

    // The flattened record of an item; `keepDates` keeps its start and end even when they are the fixed dates.
    static DupliacateDataPms of(const PmsStructure& item, bool keepDates);
    // Exactly the eleven keys the service reads, in its order.
    QString toJson() const;
};

// The JSON array text of `records`.
QString toJson(const QList<DupliacateDataPms>& records);

} // namespace ws_get_pms_structure

using ws_get_pms_structure::DupliacateDataPms;
using ws_get_pms_structure::PmsPtr;
using ws_get_pms_structure::PmsStructure;
using ws_get_pms_structure::ProjectPmsInfo;
using ws_get_pms_structure::ProjectSchedule;
using ws_get_pms_structure::RemarkList;
using ws_get_pms_structure::ResponseProjectSchedule;

ProjectSchedule projectScheduleFromJson(const QByteArray& body);
