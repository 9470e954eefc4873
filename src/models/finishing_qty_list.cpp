/*
 * Reads and writes an optional date-time under a JSON key; no text or an empty one means none, and
 * unreadable text throws ParseError.
 */
#include "models/finishing_qty_list.h"

#include "utils/date_format.h"

namespace finishing_qty_list {

void strictDateTime(JsonReader& f, const char* key, std::optional<QDateTime>& v) {
    Text t;
    f.text(key, t);
    // Cleared before the early return, so an old value does not survive a key without text.
    v.reset();
    if (!t || t->isEmpty())
        return;
    v = DateFormat::parseIso(*t);
    if (!v)
        throw ParseError(QStringLiteral("\"%1\" is not a date-time").arg(QLatin1String(key)));
}

void strictDateTime(JsonWriter& f, const char* key, const std::optional<QDateTime>& v) {
    f.text(key, v ? Text(v->toString(Qt::ISODateWithMs)) : Text());
}

} // namespace finishing_qty_list
