/*
 * Checks free-form JSON lists and parses the meeting reply.
 */
#include "modules/tasks/records/get_meeting_id.h"

namespace get_meeting_id {

QJsonArray checkedAnyList(const QJsonValue& raw, const char* key) {
    if (raw.isUndefined() || raw.isNull())
        return {};
    // A list such as [1, "a"] goes through as it is; an object or a bare string throws and names
    // the key.
    if (!raw.isArray())
        throw ParseError(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(key)));
    return raw.toArray();
}

} // namespace get_meeting_id

GetUserMeetingById getUserMeetingByIdFromJson(const QByteArray& body) {
    return parseBody<GetUserMeetingById>(body);
}
