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
