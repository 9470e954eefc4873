#pragma once

#include <QString>
#include <optional>

// From 2^53 on a double no longer holds every whole number, so a text's last digits may have been changed.
inline constexpr double kLargestExactNumber = 9007199254740992.0;
// Whether `value` can be shown as itself: finite, below 2^53 in size, and not so small that its digits are lost
// (a subnormal). Every other number counts as absent, so no text shows "NaN", "Infinity" or made-up digits.
bool showableNumber(double value);

// The number with `decimals` places, halves rounded away from zero on its shortest decimal text
// (2.675 gives "2.68", not printf's "2.67"); a number that is not showable counts as 0.
QString fixedDecimals(double value, int decimals);
// The same on the double's exact binary value: 0.125 gives "0.13" (an exact tie, away from zero), 0.145 gives
// "0.14" (stored just below the tie).
QString fixedDecimalsExact(double value, int decimals);
// The shortest text that reads back as the same number; with alwaysFraction a whole number keeps ".0" ("50.0").
QString shortestNumberText(double value, bool alwaysFraction = true);
// Indian digit grouping with exactly two decimals: 1234567.5 gives "12,34,567.50"; the sign stays in front.
QString indianGrouped(double value);
// The same to the nearest whole number: 1234567.5 gives "12,34,568".
QString indianGroupedWhole(double value);
QString currencyFormat(double value);              // "₹ 12,34,567.50", "-₹ 2,500.00"
QString currencyFormatWothoutSymbol(double value); // "12,34,567.50"
QString formatToIndianStandard(double value);      // "Rs 12,34,567.50"
// The leading match of ^\d+\.?\d{0,2} of a typed amount ("" when it starts otherwise).
QString amountInputFilter(const QString& typed);
// A service text read as a number; nullopt for empty or unreadable texts and for numbers that are not showable.
std::optional<double> parseNumber(const QString& text);
// A service text that stands for a number, as it may be shown: nullopt when it spells a number that is not
// showable ("NaN", "Infinity", "1e308", 23 nines, a 400-digit run), a number in exponent form as plain digits
// ("1.5e3" gives "1500"), and any other text as it came ("12.50", "--", "").
std::optional<QString> shownNumberText(const QString& text);
std::optional<QString> shownNumberText(const std::optional<QString>& text);
// The same, "" for an absent one: a count or amount shown as the service wrote it.
QString numberTextOf(const std::optional<QString>& text);
// An amount in hundredths, so amounts compare exactly.
qint64 toHundredths(double value);
// a / b, with a share of anything in 0 being 0.
double safeRatio(double a, double b);
