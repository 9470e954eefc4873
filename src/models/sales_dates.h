#pragma once

#include <QDateTime>
#include <optional>
#include <type_traits>

#include "utils/date_format.h"
#include "utils/json_record.h"

// Date keys of the sales replies: absent, null or empty reads as no date; any other text must read as ISO-8601
// or the whole reply fails.
namespace SalesDates {

inline std::optional<QDateTime> readStrict(const char* key, const Text& t) {
    if (!t || t->trimmed().isEmpty())
        return std::nullopt;
    std::optional<QDateTime> parsed = DateFormat::parseIso(*t);
    if (!parsed)
        throw ParseError(QStringLiteral("\"%1\" is not a date").arg(QLatin1String(key)));
    return parsed;
}

// Written back as ISO-8601 with milliseconds (2024-03-05T14:20:00.000), null when absent.
template <class Io> void timestamp(Io& f, const char* key, std::optional<QDateTime>& v) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.text(key, v ? Text(v->toString(Qt::ISODateWithMs)) : Text());
    } else {
        Text t;
        f.text(key, t);
        v = readStrict(key, t);
    }
}

// Written back as the day alone (2024-03-05), an empty text when absent.
template <class Io> void day(Io& f, const char* key, std::optional<QDateTime>& v) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.textOrEmpty(key, v ? v->date().toString(QStringLiteral("yyyy-MM-dd")) : QString());
    } else {
        Text t;
        f.text(key, t);
        v = readStrict(key, t);
    }
}

} // namespace SalesDates
