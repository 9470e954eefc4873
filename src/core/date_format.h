#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <string_view>

// Dates in Qt patterns with English month and day names, whatever the system locale.
namespace DateFormat {
QString format(const QDate& date, const QString& pattern);
QString format(const QDateTime& dateTime, const QString& pattern);
// "yyyy-MM-dd", the form every request sends.
QString requestDate(const QDate& date);
// The same for a date that may not be chosen: "" then.
QString requestDate(const std::optional<QDate>& date);
// ISO-8601 as the service writes it: "2024-03-05", "2024-03-05 14:20:00", "2024-03-05T14:20:00Z".
std::optional<QDateTime> parseIso(const QString& text);
// Whether a service text is a zero date, the service's way of writing none: "0000-00-00", "00-00-0000",
// "0000-00-00 00:00:00" (or with "T").
bool isZeroDate(std::string_view text);
// Reformats a service date text; "" when it does not read.
QString reformat(const QString& isoText, const QString& pattern);
} // namespace DateFormat
