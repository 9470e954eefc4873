#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QLoggingCategory>
#include <QString>
#include <optional>
#include <utility>

#include "core/json_record.h"

Q_DECLARE_LOGGING_CATEGORY(lcOverview)

// What the overview's cards work out from the service's texts. None of them fails: a text that does not read
// as the number it should be is shown as it came, and never turns into "nan"; one that spells a number too large
// or not finite to show counts as absent.
namespace OverviewRules {

// A card stands for a module the reply carries with `is_active` "1".
template <class Module> bool cardShown(const std::optional<Module>& module) {
    return module && module->is_active == QLatin1String("1");
}

// A payment figure: nothing while it is absent or blank, else the amount in "Rs 12,34,567.50" form, or the
// text as sent when it is not a number.
QString paymentFigure(const Text& figure);
// An amount that counts as 0 when absent: "Rs 0.00", "Rs 1,000.50", or the text as sent when not a number.
QString moneyOrZero(const Text& amount);
// The spent amount lies above its estimate, compared in hundredths (absent counts as 0; a text that is not a
// number is never above).
bool spentAboveEstimate(const Text& spent, const Text& estimate);

// The half doughnut's two segment sizes for the spent percentage p: |p| and |p - 100| (absent or unreadable: 0).
std::pair<double, double> halfPieSegments(const Text& spentPercentage);
// The label in the half doughnut: the percentage as sent ("0" when absent) and " %".
QString halfPieLabel(const Text& spentPercentage);

// The value of a chart point on the "(Days)" axis; none when it is absent or not a number.
std::optional<double> chartPointValue(const Text& percentage);

// The permissions doughnut: a segment's size is its "Percentage", or 1 without a readable one.
double pieSegmentSize(const Text& percentage);
// Yellow, orange and green for the first three segments, amber from the fourth.
QColor pieColour(int index);

// An expiry date such as "5th Jan 2024": three words (day with any suffix, month abbreviation, year).
// None unless the text has exactly three blank-separated words; out-of-range days carry over.
std::optional<QDate> parseCustomDate(const QString& text);
// A date stands for its midnight, so a permission expiring today has passed all day.
bool datePassed(const QDate& date, const QDateTime& now);

// A sales bar's share of its length, 0 to 1 (absent, unreadable or out of range: clamped, 0 when unreadable).
double salesShare(const Text& percentage);

// One entry of the latest purchases or work orders: the bullet and the name; the type follows when present.
std::pair<QString, QString> latestOrderLine(const Text& name, const Text& type);

} // namespace OverviewRules
