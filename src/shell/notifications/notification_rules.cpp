/*
 * Reads a notification's date and JSON payload into an age text, identifier texts and a task.
 * Input of the wrong shape gives an empty or default result, so callers need no checks of their
 * own before asking.
 */
#include "shell/notifications/notification_rules.h"

#include <QJsonArray>
#include <QJsonObject>

namespace NotificationRules {

// Divisions drop the remainder: 7199 seconds give "1 hours ago" and 172799 give "1 days ago". A
// missing date counts as 0 seconds and a future one as negative, so both end at the last text.
QString calDateTime(const std::optional<QDateTime>& dateTime, const QDateTime& now) {
    const qint64 seconds = dateTime ? dateTime->secsTo(now) : 0;
    const qint64 hours = seconds / 3600;
    if (hours >= 24)
        return QString::number(seconds / 86400) + QStringLiteral(" days ago");
    if (hours >= 1)
        return QString::number(hours) + QStringLiteral(" hours ago");
    if (seconds >= 60)
        return QString::number(seconds / 60) + QStringLiteral(" minutes ago");
    return QStringLiteral("Less than 1 minute ago");
}

QString payloadText(const QJsonValue& payload, const QString& key) {
    if (!payload.isObject())
        return {};
    const QJsonValue v = payload.toObject().value(key);
    if (v.isString())
        return v.toString();
    if (v.isNull() || v.isUndefined())
        return {};
    // Other values, such as a number used as an identifier, are passed on as the JSON writer's
    // text.
    return JsonWriter::encodeValue(v);
}

std::optional<UserTask> firstTask(const QJsonValue& payload) {
    if (!payload.isObject())
        return std::nullopt;
    const QJsonValue tasks = payload.toObject().value(QLatin1String("userTask"));
    if (!tasks.isArray() || tasks.toArray().isEmpty() || !tasks.toArray().first().isObject())
        return std::nullopt;
    // A task that does not parse counts as no task, so the error never reaches the opener.
    try {
        return fromJson<UserTask>(tasks.toArray().first().toObject());
    } catch (const ParseError&) {
        return std::nullopt;
    }
}

} // namespace NotificationRules
