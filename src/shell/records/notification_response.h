/*
 * Maps the notification reply onto records: an optional Response carries a code, a message and the
 * list of notifications. One io template per struct names the keys, and the object passed in does
 * the work for each of them. The payload of a notification is kept as raw JSON, so its shape is
 * left to the reader.
 */
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_date_time.h"
#include "core/json_record.h"

// The signed-in user's notifications.
namespace notification_response {

struct NotificationList {
    Text mst_notification_id;
    Text msg;
    Text notification_type;
    QJsonValue response; // the payload as it came, of any kind; undefined when absent
    Text project_name;
    Text project_location;
    Text project_id;
    Text show_status;
    LazyDateTime update_at; // read by nothing: an unreadable one counts as absent
    LazyDateTime created_at;
    Text towar_id_fk;
    Text notification_module_type;
    template <class Io> void io(Io& f) {
        f.text("mst_notification_id", mst_notification_id);
        f.text("msg", msg);
        f.text("notification_type", notification_type);
        // Passed on undecoded; a reader must check the kind before taking it as an object or a
        // string.
        f.value("response", response);
        f.text("project_name", project_name);
        f.text("project_location", project_location);
        f.text("project_id", project_id);
        f.text("show_status", show_status);
        // Dates go through a free helper that takes the io object, so the key list stays in one
        // place.
        dateTimeField(f, "update_at", update_at);
        dateTimeField(f, "created_at", created_at);
        f.text("towar_id_fk", towar_id_fk);
        f.text("notification_module_type", notification_module_type);
    }
};

struct ResponseNotificationResponse {
    Text error_code;
    Text msg;
    QList<NotificationList> notification_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("notification_list", notification_list);
    }
};

// Response may be absent, so check it before dereferencing.
struct NotificationResponse {
    std::optional<ResponseNotificationResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace notification_response

using notification_response::NotificationList;
using notification_response::NotificationResponse;
using notification_response::ResponseNotificationResponse;

NotificationResponse notificationResponseFromJson(const QByteArray& body);
