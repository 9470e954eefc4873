/*
 * Turns a legal document's raw status and dates into what the screens show. A status text first
 * becomes a position through statusPosition, and that position then selects the name and the
 * colour. The functions keep no state, and today's date is passed in by the caller.
 */
#include "core/rules/legal_rules.h"

namespace LegalRules {

const QStringList& statusNames() {
    // The order is the code: "2" means the third name, so a new name belongs at the end.
    static const QStringList names{QStringLiteral("Pending"), QStringLiteral("In Process"), QStringLiteral("Applied"),
                                   QStringLiteral("Issued")};
    return names;
}

// "2" gives 2, while "7", "abc" and a present but empty text give -1.
int statusPosition(const Text& status) {
    if (!status)
        return 0;
    bool ok = false;
    const int position = status->toInt(&ok);
    return ok && position >= 0 && position < statusNames().size() ? position : -1;
}

QString statusName(int position) {
    return position >= 0 && position < statusNames().size() ? statusNames().at(position) : QString();
}

QColor statusColour(int position) {
    switch (position) {
    case 1:
    case 2:
        return amber;
    case 3:
        return green;
    default:
        return grey;
    }
}

// Only "0" keeps the chip from being red; an absent flag counts as expiring.
Chip notifyChip(const Text& expDate, const Text& isExpiring) {
    const QString date = expDate.value_or(QString());
    if (date.isEmpty())
        return {QStringLiteral("Set Notify Date"), false};
    return {QStringLiteral("Notify On - ") + date, isExpiring.value_or(QString()) != QLatin1String("0")};
}

Chip subNotifyChip(const Text& endDate, const Text& isExpiring) {
    return {QStringLiteral("Notify On - ") + endDate.value_or(QString()),
            isExpiring.value_or(QString()) != QLatin1String("0")};
}

// Month and day are padded to two digits: 5 March 2024 gives "2024-03-05".
QString formatDate(const QDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

Bounds initiatedBounds(const QDate& today) {
    return {QDate(2000, 1, 1), today};
}

Bounds notifyBounds(const QDate& today) {
    return {today, QDate(2101, 1, 1)};
}

} // namespace LegalRules
