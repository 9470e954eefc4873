#pragma once

#include <QDate>
#include <optional>
#include <type_traits>

#include "core/json_record.h"

// The schedule's date keys. A missing date is one of two fixed dates, or no date at all, as each key says; a text
// that is no date counts as missing.
namespace schedule_dates {

inline const QDate kEarly(2000, 1, 1);
inline const QDate kLate(2101, 1, 1);

enum class Missing : quint8 {
    EmptyEarly,         // "" reads as kEarly; the key must be there
    EmptyLate,          // "" reads as kLate; the key must be there
    EmptyOrAbsentEarly, // "", null or no key read as kEarly
    EmptyOrAbsentLate,  // "", null or no key read as kLate
};

// A date text of the service ("2024-03-05", or a date-time); none when it is no date (a zero date among them).
std::optional<QDate> parseDate(const QString& text);

template <class Io> void date(Io& f, const char* key, QDate& v, Missing rule) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.requiredText(key, v.toString(Qt::ISODate));
    } else {
        const bool late = rule == Missing::EmptyLate || rule == Missing::EmptyOrAbsentLate;
        QString t;
        if (rule == Missing::EmptyEarly || rule == Missing::EmptyLate) {
            f.requiredText(key, t);
        } else {
            Text o;
            f.text(key, o);
            t = o.value_or(QString());
        }
        v = parseDate(t).value_or(late ? kLate : kEarly);
    }
}

// A date that may be absent: null, no key, "" or a text that is no date give none.
template <class Io> void optionalDate(Io& f, const char* key, std::optional<QDate>& v) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.text(key, v ? Text(v->toString(Qt::ISODate)) : Text());
    } else {
        Text t;
        f.text(key, t);
        v = t ? parseDate(*t) : std::nullopt;
    }
}

} // namespace schedule_dates
