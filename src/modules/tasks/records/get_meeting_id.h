/*
 * Maps the reply about meetings to nested records: the outer object holds the response, the
 * response holds meetings, and each meeting holds members and tasks. The io functions here list
 * the keys for both reading and writing. Lists whose elements have no fixed shape go through
 * anyList and stay raw JSON.
 */
#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <type_traits>

#include "core/json_record.h"
#include "core/records/get_user_task_by_id.h"
#include "modules/tasks/records/get_all_members_by_project.h"

namespace get_meeting_id {

using get_all_members_by_project::MemberDetail;
using get_user_task_by_id::UserTask;

// A list of any values, kept as it came: absent or null is empty, anything but a list fails the parse.
QJsonArray checkedAnyList(const QJsonValue& raw, const char* key);
// The direction is decided at compile time, so only one branch is built for each Io type. The
// reading branch fetches the raw value first and leaves the type check to checkedAnyList, where a
// wrong type throws before v is assigned.
template <class Io> void anyList(Io& f, const char* key, QJsonArray& v) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.value(key, QJsonValue(v));
    } else {
        QJsonValue raw;
        f.value(key, raw);
        v = checkedAnyList(raw, key);
    }
}

// One meeting with its members and tasks.
struct MettingDatum {
    Text project_name;
    Text project_id;
    Text metting_id;
    Text metting_title;
    Text metting_create;
    Text assign_by;
    // Held as Text like its neighbours, so code that needs to calculate with it must convert it
    // first.
    Text total_participants;
    QJsonArray share_details;
    Text participants;
    // The isSelected marks in here are false after parsing and take part in the comparison below.
    QList<MemberDetail> member_details;
    Text taskcomple_details;
    Text total_task_assign;
    Text total_task_completed;
    Text taskcomple_status;
    QList<UserTask> task_details;
    bool operator==(const MettingDatum&) const = default;
    template <class Io> void io(Io& f) {
        f.text("project_name", project_name);
        f.text("project_id", project_id);
        f.text("metting_id", metting_id);
        f.text("metting_title", metting_title);
        f.text("metting_create", metting_create);
        f.text("assign_by", assign_by);
        f.numberText("total_participants", total_participants);
        anyList(f, "share_details", share_details);
        f.text("participants", participants);
        f.list("member_details", member_details);
        f.text("taskcomple_details", taskcomple_details);
        f.numberText("total_task_assign", total_task_assign);
        f.numberText("total_task_completed", total_task_completed);
        f.text("taskcomple_status", taskcomple_status);
        f.list("task_details", task_details);
    }
};

struct GetUserMeetingByIdResponse {
    Text error_code;
    Text msg;
    Text total_task_pending;
    QList<MettingDatum> metting_data;
    QJsonArray order_list;
    QList<QString> filter_data;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.numberText("total_task_pending", total_task_pending);
        f.list("metting_data", metting_data);
        anyList(f, "order_list", order_list);
        f.textList("filter_data", filter_data);
    }
};

struct GetUserMeetingById {
    // Empty until a response is set, so test it before reading: dereferencing an empty optional is
    // undefined.
    std::optional<GetUserMeetingByIdResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_meeting_id

using get_meeting_id::GetUserMeetingById;
using get_meeting_id::GetUserMeetingByIdResponse;
using get_meeting_id::MettingDatum;

GetUserMeetingById getUserMeetingByIdFromJson(const QByteArray& body);
