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

// A date-time key kept as its text and read on first use. A local time read from text looks at the time zone
// (a file, under a process-wide lock) each time, so reading the dates of a long list at once took most of its
// reading time; rows never shown are now never read.
class LazyDateTime {
public:
    LazyDateTime() = default;
    explicit LazyDateTime(Text text)
        : m_text(std::move(text)) {}
    // As dateTimeField reads it: none when absent, empty or not a date. Asked on one thread at a time.
    const std::optional<QDateTime>& value() const {
        if (!m_read) {
            m_value = readDateText(m_text);
            m_read = true;
        }
        return m_value;
    }

private:
    Text m_text;
    mutable std::optional<QDateTime> m_value;
    mutable bool m_read = false;
};

template <class Io> void dateTimeField(Io& f, const char* key, LazyDateTime& v) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        std::optional<QDateTime> read = v.value();
        dateTimeField(f, key, read);
    } else {
        Text t;
        f.text(key, t);
        v = LazyDateTime(std::move(t));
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
