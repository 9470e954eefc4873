/*
 * Holds a reply with a user's tasks, and interprets the two status texts of a task. Parsing
 * descends from GetUserTaskById through Response to the tasks and their deadline histories. Tasks
 * are plain values: they can be copied, and compared field by field, without reference to the
 * reply they came from.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include "core/json_record.h"

namespace get_user_task_by_id {

// One entry of a task's deadline history.
struct TaskExtendDetail {
    Text extended_date;
    Text extended_by;
    // The defaulted comparison of UserTask compares lists of this type and needs this operator;
    // without it tasks could not be compared.
    bool operator==(const TaskExtendDetail&) const = default;
    template <class Io> void io(Io& f) {
        f.text("extended_date", extended_date);
        f.text("extended_by", extended_by);
    }
};

// One task, as the task lists, the meeting details and the notifications hand it on.
struct UserTask {
    Text project_id_fk;
    Text metting_id_fk;
    Text task_id;
    Text task_title;
    Text task_deadline;
    Text task_complete_status;
    Text task_complete_date;
    Text task_create_at;
    Text task_completed_by;
    Text task_remark;
    Text user_id_fk;
    Text assign_by;
    Text metting_title;
    Text project_name;
    Text task_deadline_status;
    QList<QString> task_extend_dates;
    Text assign_to;
    QList<QString> images;
    QList<TaskExtendDetail> task_extend_details;
    QList<QString> complete_images;
    // Covers every field, the lists included, so a member added later joins the comparison by
    // itself. Two tasks with the same task_id but different remarks are unequal; compare task_id
    // to ask whether they are the same task.
    bool operator==(const UserTask&) const = default;
    template <class Io> void io(Io& f) {
        f.text("project_id_fk", project_id_fk);
        f.text("metting_id_fk", metting_id_fk);
        f.text("task_id", task_id);
        f.text("task_title", task_title);
        f.text("task_deadline", task_deadline);
        f.text("task_complete_status", task_complete_status);
        f.text("task_complete_date", task_complete_date);
        f.text("task_create_at", task_create_at);
        f.text("task_completed_by", task_completed_by);
        f.text("task_remark", task_remark);
        f.text("user_id_fk", user_id_fk);
        f.text("assign_by", assign_by);
        f.text("metting_title", metting_title);
        f.text("project_name", project_name);
        f.text("task_deadline_status", task_deadline_status);
        f.textList("task_extend_dates", task_extend_dates);
        f.text("assign_to", assign_to);
        f.textList("images", images);
        f.list("task_extend_details", task_extend_details);
        f.textList("complete_images", complete_images);
    }
    // Only the exact text "1" counts, so "0" and an absent status both give false.
    bool completed() const { return task_complete_status == QLatin1String("1"); }
    // Relies on the service's flag and does not compare task_deadline with the clock, so the
    // answer for a task held in memory does not change as time passes.
    bool deadlineLate() const { return task_deadline_status == QLatin1String("1"); }
};

struct GetUserTaskByIdResponse {
    Text error_code;
    Text msg;
    Text total_task_pending;
    QList<UserTask> userTask;
    // Check the kind before converting: toArray on a QJsonValue that is not an array gives an
    // empty array, which would look like an empty list.
    QJsonValue order_list; // kept as it came, whatever it is
    Text offset;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.numberText("total_task_pending", total_task_pending);
        // The key is user_task although the member is userTask.
        f.list("user_task", userTask);
        f.value("order_list", order_list);
        f.text("offset", offset);
    }
};

struct GetUserTaskById {
    // Empty when the body has no Response; test it before reading the tasks.
    std::optional<GetUserTaskByIdResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_user_task_by_id

using get_user_task_by_id::GetUserTaskById;
using get_user_task_by_id::GetUserTaskByIdResponse;
using get_user_task_by_id::UserTask;

GetUserTaskById getUserTaskByIdFromJson(const QByteArray& body);
