/*
 * Reads and writes a grid held in JSON as an array of arrays of objects, with one bodyRows
 * overload for each direction. On reading, a missing or null key gives no rows, while a wrong
 * shape at any level throws ParseError.
 */
#include "modules/finishing/records/get_finishing_interior_new.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace get_finishing_interior_new {

void bodyRows(JsonReader& f, const char* key, BodyRows& v) {
    v.clear();
    QJsonValue j;
    f.value(key, j);
    if (j.isUndefined() || j.isNull())
        return;
    auto wrong = [key] { return ParseError(QStringLiteral("\"%1\" is not a list of rows").arg(QLatin1String(key))); };
    if (!j.isArray())
        throw wrong();
    const QJsonArray rows = j.toArray();
    v.reserve(rows.size());
    for (const QJsonValue& row : rows) {
        if (!row.isArray())
            throw wrong();
        QList<BodyPart> cells;
        const QJsonArray entries = row.toArray();
        cells.reserve(entries.size());
        for (const QJsonValue& cell : entries) {
            if (!cell.isObject())
                throw wrong();
            cells.append(fromJson<BodyPart>(cell.toObject()));
        }
        v.append(std::move(cells));
    }
}

void bodyRows(JsonWriter& f, const char* key, const BodyRows& v) {
    QStringList rows;
    for (const QList<BodyPart>& row : v)
        rows << toJson(row);
    // Each row is JSON text by now, so [{...}] and [] join into [[{...}],[]], which is parsed back
    // into an array; no rows give [].
    f.value(key, QJsonDocument::fromJson((u'[' + rows.join(u',') + u']').toUtf8()).array());
}

} // namespace get_finishing_interior_new
