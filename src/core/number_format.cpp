/*
 * Turns numbers into display text and back by working on decimal digits rather than on binary
 * fractions. The fixed-place functions replace a number that is not showable by 0, write its
 * magnitude as plain digits, round that text and put the sign back last. The money functions add
 * grouping and a symbol to that result, and toHundredths reads it as an integer. In the other
 * direction parseNumber makes unreadable or unshowable numbers absent, and shownNumberText relies
 * on it to decide which service texts may be shown.
 */
#include "core/number_format.h"

#include <QLocale>
#include <QRegularExpression>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace {

// Rounds a plain decimal text (digits, optional ".") half away from zero to `decimals` places.
QString roundDecimalText(const QString& digits, int decimals) {
    // The text must carry no sign or exponent. For "9.995" and 2 places the kept digits are 999
    // and the dropped one is 5, so the carry leaves 000 and a 1 goes in front: "10.00".
    QString intPart = digits;
    QString frac;
    const qsizetype dot = digits.indexOf(u'.');
    if (dot >= 0) {
        intPart = digits.left(dot);
        frac = digits.mid(dot + 1);
    }
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    // Only the first dropped digit decides. The size test comes first because at() must not be
    // asked for a place the text does not have.
    const bool roundUp = frac.size() > decimals && frac.at(decimals) >= u'5';
    frac = frac.left(decimals).leftJustified(decimals, u'0');
    QString all = intPart + frac;
    if (roundUp) {
        qsizetype i = all.size() - 1;
        while (i >= 0) {
            if (all[i] == u'9') {
                all[i] = u'0';
                --i;
            } else {
                all[i] = QChar(all[i].unicode() + 1);
                break;
            }
        }
        if (i < 0)
            all.prepend(u'1');
    }
    // The point is placed by counting from the right, since a carry may have made the whole part
    // one digit longer.
    const QString whole = all.left(all.size() - decimals);
    const QString fraction = all.right(decimals);
    return decimals > 0 ? whole + u'.' + fraction : whole;
}

QString indianMoney(double value, const QString& symbol, int decimals = 2) {
    // Rounded first, halves away from zero; the digits are then grouped as the Indian locale does.
    static const QLocale india(QLocale::English, QLocale::India);
    const QString fixed = fixedDecimals(value, decimals);
    // The sign is taken off here so that it can go before the symbol: -2500 with "₹ " gives "-₹
    // 2,500.00".
    const bool negative = fixed.startsWith(u'-');
    const QString digits = negative ? fixed.mid(1) : fixed;
    qsizetype dot = digits.indexOf(u'.');
    if (dot < 0)
        dot = digits.size();
    bool fits = false;
    const qulonglong whole = digits.left(dot).toULongLong(&fits);
    const QString grouped = fits ? india.toString(whole) : india.toString(digits.left(dot).toDouble(), 'f', 0);
    return (negative ? QStringLiteral("-") : QString()) + symbol + grouped + digits.mid(dot);
}

} // namespace

namespace {
// The rounded magnitude `digits` of `value`, with its sign unless it rounds to zero.
QString withSign(double value, const QString& digits, int decimals) {
    QString rounded = roundDecimalText(digits, decimals);
    // The rounded text is tested, not the value: -0.001 to 2 places becomes "0.00" and gets no
    // minus.
    const bool isZero = rounded.count(u'0') + rounded.count(u'.') == rounded.size();
    if (value < 0 && !isZero)
        rounded.prepend(u'-');
    return rounded;
}
} // namespace

bool showableNumber(double value) {
    const double size = std::fabs(value);
    // Zero needs its own test because it lies below DBL_MIN, the smallest normal double.
    return std::isfinite(value) && size < kLargestExactNumber && (size == 0 || size >= DBL_MIN);
}

QString fixedDecimals(double value, int decimals) {
    if (!showableNumber(value))
        value = 0;
    return withSign(value, QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest), decimals);
}

QString fixedDecimalsExact(double value, int decimals) {
    if (!showableNumber(value))
        value = 0;
    // 60 places hold every digit that can decide a rounding to a few places.
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 60);
    if (ec != std::errc())
        return fixedDecimals(value, decimals);
    // to_chars writes no terminating null, so the length has to come from `end`.
    return withSign(value, QString::fromLatin1(buffer, end - buffer), decimals);
}

QString shortestNumberText(double value, bool alwaysFraction) {
    // Only NaN and the infinities become 0 here; unlike in fixedDecimals, a finite number of 2^53
    // or more is still written out.
    if (!std::isfinite(value))
        value = 0;
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // The 'g' form may pick an exponent, which is replaced by plain digits.
    if (text.contains(u'e'))
        text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    if (alwaysFraction && !text.contains(u'.'))
        text += QLatin1String(".0");
    return text;
}

QString indianGrouped(double value) {
    return indianMoney(value, QString());
}
QString indianGroupedWhole(double value) {
    return indianMoney(value, QString(), 0);
}
QString currencyFormat(double value) {
    return indianMoney(value, QStringLiteral("₹ "));
}
QString currencyFormatWothoutSymbol(double value) {
    return indianMoney(value, QString());
}
QString formatToIndianStandard(double value) {
    return indianMoney(value, QStringLiteral("Rs "));
}

QString amountInputFilter(const QString& typed) {
    static const QRegularExpression re(QStringLiteral("^\\d+\\.?\\d{0,2}"));
    const auto m = re.match(typed);
    return m.hasMatch() ? m.captured(0) : QString();
}

std::optional<double> parseNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !showableNumber(v))
        return std::nullopt;
    return v;
}

std::optional<QString> shownNumberText(const QString& text) {
    // A sign, digits with at most one point, an exponent; or the spellings of not-a-number and infinity that
    // readers of numbers take.
    static const QRegularExpression spelled(
        QStringLiteral("^\\s*[+-]?(?:(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?|nan|inf|infinity)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = spelled.match(text);
    if (!m.hasMatch())
        return text;
    const std::optional<double> v = parseNumber(text);
    if (!v)
        return std::nullopt;
    // Group 2 is the exponent. Without one the text is returned untouched, so "12.50" keeps its
    // last zero.
    if (m.capturedLength(2) > 0)
        return shortestNumberText(*v, false);
    return text;
}

std::optional<QString> shownNumberText(const std::optional<QString>& text) {
    return text ? shownNumberText(*text) : std::nullopt;
}

QString numberTextOf(const std::optional<QString>& text) {
    return shownNumberText(text).value_or(QString());
}

qint64 toHundredths(double value) {
    // Dropping the point of the two-place text gives the hundredths: 12.5 becomes "12.50", then
    // 1250. Below 2^53 the result fits a qint64; a number that is not showable gives 0.
    return fixedDecimals(value, 2).remove(u'.').toLongLong();
}

double safeRatio(double a, double b) {
    if (b == 0 || !std::isfinite(a) || !std::isfinite(b))
        return 0;
    const double r = a / b;
    // Finite operands can still overflow, as 1e300 / 1e-300 does.
    return std::isfinite(r) ? r : 0;
}
