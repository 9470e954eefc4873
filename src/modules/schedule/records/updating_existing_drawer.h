/*
 * Holds the reply to saving schedule items: the schedule's start and end dates plus two lists of
 * items, changed and added, that share the AddedPmsList record. Its keys largely match those of
 * PmsStructure, but the item is read flat: details stays raw JSON instead of becoming a tree of
 * shared items. The rules for missing dates differ from PmsStructure as well, so a change to one
 * record should not be copied blindly to the other.
 */
#pragma once

#include <QJsonArray>
#include <QList>
#include <optional>

#include "modules/schedule/records/ws_get_pms_structure.h"

namespace updating_existing_drawer {

using getPmsWorkList::WorkOrderList;
using ws_get_pms_structure::RemarkList;

// An item as the reply to saving it returns it.
struct AddedPmsList {
    Text mst_pms_id;
    Text parent_id_fk;
    Text pms_category_name;
    Text pms_order_no;
    Text pms_color_code;
    QDate pms_start_date;
    QDate pms_end_date;
    Text work_id_fk;
    Text progress_percentage;
    Text totol_percentage;
    Text consume_percentage;
    Text check_status;
    // Plain text here, with no date check and no fallback, while PmsStructure reads the same two
    // keys as optional dates.
    Text parent_start_date;
    Text parent_end_date;
    std::optional<QList<WorkOrderList>> work_order_details;
    Text pms_total_days;
    QList<RemarkList> remark_list;
    QDate min_date;
    QDate max_date;
    QJsonArray details; // kept as it came
    template <class Io> void io(Io& f) {
        using schedule_dates::Missing;
        f.text("mst_pms_id", mst_pms_id);
        f.text("parent_id_fk", parent_id_fk);
        f.text("pms_category_name", pms_category_name);
        f.text("pms_order_no", pms_order_no);
        f.text("pms_color_code", pms_color_code);
        // The start and end keys may be left out here, whereas PmsStructure requires them. A
        // missing start becomes 2000-01-01 and a missing end 2101-01-01, so neither field is ever
        // none.
        schedule_dates::date(f, "pms_start_date", pms_start_date, Missing::EmptyOrAbsentEarly);
        schedule_dates::date(f, "pms_end_date", pms_end_date, Missing::EmptyOrAbsentLate);
        f.text("work_id_fk", work_id_fk);
        f.numberText("progress_percentage", progress_percentage);
        f.numberText("totol_percentage", totol_percentage);
        f.numberText("consume_percentage", consume_percentage);
        f.text("check_status", check_status);
        f.text("parent_start_date", parent_start_date);
        f.text("parent_end_date", parent_end_date);
        ws_get_pms_structure::optionalList(f, "work_order_details", work_order_details);
        f.numberText("pms_total_days", pms_total_days);
        f.list("remark_list", remark_list);
        // The fallbacks are crossed compared with start and end: an empty min_date reads as kLate
        // and an empty max_date as kEarly. Both keys must be there.
        schedule_dates::date(f, "min_date", min_date, Missing::EmptyLate);
        schedule_dates::date(f, "max_date", max_date, Missing::EmptyEarly);
        rawList(f, "details", details);
    }

private:
    // Passes the array through without looking at its elements. When reading, an absent or null
    // key gives an empty array, and any other value that is not a list, such as a number, throws
    // ParseError naming the key. When writing, raw already carries v and the checks are compiled
    // out.
    template <class Io> static void rawList(Io& f, const char* key, QJsonArray& v) {
        QJsonValue raw = v;
        f.value(key, raw);
        if constexpr (!std::is_same_v<Io, JsonWriter>) {
            if (raw.isUndefined() || raw.isNull())
                v = {};
            else if (raw.isArray())
                v = raw.toArray();
            else
                throw ParseError(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(key)));
        }
    }
};

struct UpdateExistingDrawerResponse {
    Text error_code;
    Text msg;
    std::optional<QDate> pms_start_date;
    std::optional<QDate> pms_end_date;
    QList<AddedPmsList> change_data;
    QList<AddedPmsList> added_pms_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        schedule_dates::optionalDate(f, "pms_start_date", pms_start_date);
        schedule_dates::optionalDate(f, "pms_end_date", pms_end_date);
        f.list("change_data", change_data);
        f.list("added_pms_list", added_pms_list);
    }
};

struct UpdateExistingDrawer {
    std::optional<UpdateExistingDrawerResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace updating_existing_drawer

using updating_existing_drawer::AddedPmsList;
using updating_existing_drawer::UpdateExistingDrawer;
using updating_existing_drawer::UpdateExistingDrawerResponse;

UpdateExistingDrawer updateExistingDrawerFromJson(const QByteArray& body);
