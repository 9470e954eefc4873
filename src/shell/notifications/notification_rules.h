#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <optional>

#include "core/records/get_user_task_by_id.h"

// The notifications' ages and payload reading, free of widgets.
namespace NotificationRules {

// The age of a notification at `now`: whole days from 24 hours on, whole hours from 1 hour, whole minutes from
// 1 minute, else "Less than 1 minute ago"; the plural word for every count. An absent or future time is new.
QString calDateTime(const std::optional<QDateTime>& dateTime, const QDateTime& now);

// A payload value as text whatever its kind (a number 11 gives "11"); "" when the payload is no object or lacks
// the key, or the value is null.
QString payloadText(const QJsonValue& payload, const QString& key);

// The first entry of the payload's "userTask" list read as a task; none when there is no such entry or it is no
// task.
std::optional<UserTask> firstTask(const QJsonValue& payload);

} // namespace NotificationRules
