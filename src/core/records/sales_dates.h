#pragma once

#include <QDateTime>
#include <optional>
#include <type_traits>

#include "core/json_date_time.h"

// Date keys of the sales replies: absent, null, empty or no date reads as no date.
namespace SalesDates {

// Written back as ISO-8601 with milliseconds (2024-03-05T14:20:00.000), null when absent.
template <class Io> void timestamp(Io& f, const char* key, std::optional<QDateTime>& v) {
    dateTimeField(f, key, v);
}

// Written back as the day alone (2024-03-05), an empty text when absent.
template <class Io> void day(Io& f, const char* key, std::optional<QDateTime>& v) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.textOrEmpty(key, v ? v->date().toString(QStringLiteral("yyyy-MM-dd")) : QString());
    } else {
        Text t;
        f.text(key, t);
        v = readDateText(t);
    }
}

} // namespace SalesDates
