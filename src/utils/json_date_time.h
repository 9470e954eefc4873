#pragma once

#include <QDateTime>
#include <optional>
#include <type_traits>

#include "utils/date_format.h"
#include "utils/json_record.h"

// A date-time key of a record: read from its ISO-8601 text (none when absent, null, empty or not a date; a
// value that is not text fails like any text key), written back as ISO-8601 text.
template <class Io> void dateTimeField(Io& f, const char* key, std::optional<QDateTime>& v) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.text(key, v ? Text(v->toString(Qt::ISODateWithMs)) : Text());
    } else {
        Text t;
        f.text(key, t);
        v = t ? DateFormat::parseIso(*t) : std::nullopt;
    }
}

// A date-time key that must be present and readable as ISO-8601 (a missing, null, empty or unreadable value fails
// the parse); written back as ISO-8601 text, or as its calendar date alone ("2024-03-05") with `dateOnly`.
template <class Io> void requiredDateTimeField(Io& f, const char* key, QDateTime& v, bool dateOnly = false) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.requiredText(key, dateOnly ? v.date().toString(Qt::ISODate) : v.toString(Qt::ISODateWithMs));
    } else {
        QString t;
        f.requiredText(key, t);
        const std::optional<QDateTime> parsed = DateFormat::parseIso(t);
        if (!parsed)
            throw ParseError(QStringLiteral("\"%1\" is not a date").arg(QLatin1String(key)));
        v = *parsed;
    }
}

// An optional date-time key read strictly: none when absent, null or empty; a text that is not ISO-8601 fails the
// parse. Written back as ISO-8601 text.
template <class Io> void strictDateTimeField(Io& f, const char* key, std::optional<QDateTime>& v) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        dateTimeField(f, key, v);
    } else {
        Text t;
        f.text(key, t);
        v.reset();
        if (!t || t->trimmed().isEmpty())
            return;
        v = DateFormat::parseIso(*t);
        if (!v)
            throw ParseError(QStringLiteral("\"%1\" is not a date-time").arg(QLatin1String(key)));
    }
}
