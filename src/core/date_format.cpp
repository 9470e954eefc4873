/*
 * Turns service date texts into date-times and dates into display or request texts. Reading goes
 * through a small per-thread cache in front of the real parser, and reformat chains that reading
 * with the English formatting. Unreadable input gives no value or an empty text, not an error.
 */
#include "core/date_format.h"

#include <QLocale>
#include <QTimeZone>

namespace {
const QLocale& english() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}
} // namespace

namespace DateFormat {

QString format(const QDate& date, const QString& pattern) {
    return english().toString(date, pattern);
}
QString format(const QDateTime& dateTime, const QString& pattern) {
    return english().toString(dateTime, pattern);
}
QString requestDate(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString requestDate(const std::optional<QDate>& date) {
    return date ? requestDate(*date) : QString();
}

namespace {
// Tries the forms from fullest to barest. "2024-03-05 14:20:00" has its space at index 10 turned
// into "T" first; without a zone it is read as local time.
std::optional<QDateTime> readIso(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (t.size() > 10 && t.at(10) == u' ')
        t[10] = u'T';
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid())
            return std::nullopt;
        // A text that gives only a date stands for the start of that day in local time.
        dt = d.startOfDay();
    }
    return dt;
}
} // namespace

std::optional<QDateTime> parseIso(const QString& text) {
    // A local time costs a look at the time zone; the rows of a reply repeat their dates, so the last few texts
    // read on this thread are kept with what they gave.
    struct Recent {
        QString text;
        std::optional<QDateTime> read;
    };
    constexpr int kKept = 8;
    thread_local Recent recent[kKept];
    thread_local int oldest = 0;
    if (text.isEmpty())
        return std::nullopt;
    for (const Recent& r : recent)
        if (!r.text.isNull() && r.text == text)
            return r.read;
    // Slots are refilled in turn, and a hit does not renew its slot: the ninth different text
    // replaces the first. Failed readings are kept too.
    Recent& slot = recent[oldest];
    oldest = (oldest + 1) % kKept;
    slot.read = readIso(text);
    slot.text = text;
    return slot.read;
}

// Compares exactly, so surrounding spaces or fractions of a second make it false.
bool isZeroDate(std::string_view text) {
    return text == "0000-00-00" || text == "00-00-0000" || text == "0000-00-00 00:00:00" ||
           text == "0000-00-00T00:00:00";
}

// "2024-03-05 14:20:00" with "d MMM yyyy" gives "5 Mar 2024". A text ending in "Z" is shown in
// UTC, not shifted to local time.
QString reformat(const QString& isoText, const QString& pattern) {
    const auto dt = parseIso(isoText);
    return dt ? format(*dt, pattern) : QString();
}

} // namespace DateFormat
