/*
 * Parses order-history replies and turns ISO-style date texts into QDateTime, giving nullopt where
 * the text does not match or names no real date.
 */
#include "core/records/get_order_history.h"

#include <QRegularExpression>

namespace get_order_history {

std::optional<QDateTime> calendarDate(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^([+-]?\\d{4,6})-?(\\d{2})-?(\\d{2})"
                       "(?:[ T](\\d{2})(?::?(\\d{2})(?::?(\\d{2})(?:[.,]\\d+)?)?)?(?:Z|[+-]\\d{2}(?::?\\d{2})?)?)?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    // Missing time parts are captured as empty text, which toInt turns into 0, so "20240305 14"
    // gives 14:00:00.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!time.isValid())
        return std::nullopt;
    // Fractions and zone are matched but dropped: "2024-03-05T10:00:00Z" gives 10:00 local time.
    return QDateTime(date, time);
}

} // namespace get_order_history

GetOrderHistory getOrderHistoryFromJson(const QByteArray& body) {
    return parseBody<GetOrderHistory>(body);
}
