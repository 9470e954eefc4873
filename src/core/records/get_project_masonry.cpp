/*
 * Parses the masonry reply and supplies the tolerant list reader that its drawings use.
 */
#include "core/records/get_project_masonry.h"

#include "core/number_format.h"

namespace get_project_masonry {

void anyTextList(JsonReader& f, const char* key, QList<QString>& v) {
    // Emptied first, so an absent or null list leaves no old entries behind.
    v.clear();
    QJsonValue j;
    f.value(key, j);
    if (j.isUndefined() || j.isNull())
        return;
    if (!j.isArray())
        throw ParseError(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(key)));
    const QJsonArray entries = j.toArray();
    v.reserve(entries.size());
    for (const QJsonValue& e : entries) {
        // Strings are taken as they are, without JSON encoding. The list ["a", 2.5, true] gives
        // three texts; no entry is dropped.
        if (e.isString())
            v.append(e.toString());
        else if (e.isDouble())
            v.append(shortestNumberText(e.toDouble(), false));
        else
            v.append(JsonWriter::encodeValue(e));
    }
}

} // namespace get_project_masonry

GetProjectMasonry getProjectMasonryFromJson(const QByteArray& body) {
    return parseBody<GetProjectMasonry>(body);
}
