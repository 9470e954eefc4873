/*
 * Sorts a list of positions instead of the rows, so the caller leaves its rows in place and maps a
 * display place through the result.
 */
#include "modules/purchases/status_of_supply_rules.h"

#include <QDate>
#include <algorithm>

namespace StatusOfSupplyRules {
namespace {
QList<int> positions(qsizetype count) {
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << i;
    return out;
}
} // namespace

QList<int> byPoNo(const QStringList& poNumbers) {
    QList<int> order = positions(poNumbers.size());
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return QString::compare(poNumbers.at(a), poNumbers.at(b)) < 0; });
    return order;
}

QList<int> byRecent(const QStringList& castingDates) {
    QList<QDate> dates;
    for (const QString& d : castingDates)
        dates << QDate::fromString(d, QStringLiteral("dd-MM-yyyy"));
    QList<int> order = positions(castingDates.size());
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Two unreadable dates compare as equal, so the stable sort keeps their order:
        // "05-03-2024", "" and "12-03-2024" give 2, 0, 1.
        if (!dates.at(b).isValid())
            return dates.at(a).isValid();
        return dates.at(a).isValid() && dates.at(a) > dates.at(b);
    });
    return order;
}

} // namespace StatusOfSupplyRules
