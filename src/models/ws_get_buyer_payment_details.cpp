/*
 * Converts date texts and JSON numbers of the buyer payment reply to stricter types, and parses
 * the reply itself. An absent value stays absent, while a present but unsuitable one throws
 * ParseError naming its key.
 */
#include "models/ws_get_buyer_payment_details.h"

#include <cmath>

#include "utils/date_format.h"

namespace ws_get_buyer_payment_details {

std::optional<QDateTime> readDateTime(const char* key, const Text& text) {
    // Just null counts as absent; an empty text still goes to parseIso.
    if (!text)
        return std::nullopt;
    std::optional<QDateTime> parsed = DateFormat::parseIso(*text);
    if (!parsed)
        throw ParseError(QStringLiteral("\"%1\" is not a date").arg(QLatin1String(key)));
    return parsed;
}

std::optional<qint64> readWhole(const char* key, const std::optional<double>& number) {
    if (!number)
        return std::nullopt;
    // Beyond 2^53 a double no longer tells whole numbers apart.
    if (!std::isfinite(*number) || std::trunc(*number) != *number || std::fabs(*number) > 9007199254740992.0)
        throw ParseError(QStringLiteral("\"%1\" is not a whole number").arg(QLatin1String(key)));
    // The checks above keep this cast exact: 12.0 gives 12, while 12.5 or NaN has already thrown.
    return static_cast<qint64>(*number);
}

} // namespace ws_get_buyer_payment_details

ws_get_buyer_payment_details::GetBuyerPaymentsDetails getBuyerPaymentsDetailsFromJson(const QByteArray& body) {
    return parseBody<ws_get_buyer_payment_details::GetBuyerPaymentsDetails>(body);
}
