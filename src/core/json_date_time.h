#pragma once

#include <QDateTime>
#include <optional>
#include <type_traits>

#include "core/date_format.h"
#include "core/json_record.h"

// A date text of a reply read as ISO-8601: none when absent, empty or no date (a zero date "0000-00-00" among them).
inline std::optional<QDateTime> readDateText(const Text& t) {
    return t ? DateFormat::parseIso(*t) : std::nullopt;
}

// A date-time key of a record: read from its ISO-8601 text (none when absent, null, empty or not a date; a
// value that is not text fails like any text key), written back as ISO-8601 text.
template <class Io> void dateTimeField(Io& f, const char* key, std::optional<QDateTime>& v) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.text(key, v ? Text(v->toString(Qt::ISODateWithMs)) : Text());
    } else {
        Text t;
        f.text(key, t);
        v = readDateText(t);
    }
}

// A date-time key that must be present as a text; one that is no date reads as the invalid QDateTime, shown as
// no date. Written back as ISO-8601 text, or as its calendar date alone ("2024-03-05") with `dateOnly`.
template <class Io> void requiredDateTimeField(Io& f, const char* key, QDateTime& v, bool dateOnly = false) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.requiredText(key, dateOnly ? v.date().toString(Qt::ISODate) : v.toString(Qt::ISODateWithMs));
    } else {
        QString t;
        f.requiredText(key, t);
        v = DateFormat::parseIso(t).value_or(QDateTime());
    }
}
