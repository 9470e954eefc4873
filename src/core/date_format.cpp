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

std::optional<QDateTime> parseIso(const QString& text) {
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
        dt = d.startOfDay();
    }
    return dt;
}

QString reformat(const QString& isoText, const QString& pattern) {
    const auto dt = parseIso(isoText);
    return dt ? format(*dt, pattern) : QString();
}

} // namespace DateFormat
