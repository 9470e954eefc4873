#pragma once

#include <QList>
#include <QStringList>

// The two orders of the status-of-supplies list, as positions into the rows.
namespace StatusOfSupplyRules {
// By P.O. number compared as text ("…10" before "…9"); a missing number counts as "".
QList<int> byPoNo(const QStringList& poNumbers);
// By requirement date ("dd-MM-yyyy"), the latest first; unreadable dates go last in their order.
QList<int> byRecent(const QStringList& castingDates);
} // namespace StatusOfSupplyRules
