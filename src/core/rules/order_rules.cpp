/*
 * Turns the codes, dates and quantities of purchase orders into labels, coloured badges and joined
 * texts. Each badge takes its wording from the matching label function and adds colours that
 * depend on the code and on the palette of the list. Quantity texts are built line by line, with a
 * flag choosing the delivered or the ordered figure. Absent values are handled here, so callers
 * can pass record fields as they came.
 */
#include "core/rules/order_rules.h"

#include <QDate>
#include <QStringList>

#include "core/date_format.h"
#include "core/number_format.h"

namespace OrderRules {
namespace {
const QColor kGreen(0x00, 0x80, 0x2b);
const QColor kRed(0xff, 0x33, 0x00);
const QColor kYellow(0xff, 0xd6, 0x33);
const QColor kBrightYellow(0xff, 0xeb, 0x3b);
const QColor kBlue(0x00, 0x7a, 0xcc);

// An absent code equals no value, so it ends in the fallback label.
bool is(const Text& code, const char* value) {
    return code == QLatin1String(value);
}
} // namespace

QString poStatusLabel(const Text& code) {
    if (is(code, "0"))
        return QStringLiteral("Pending");
    if (is(code, "1"))
        return QStringLiteral("Assigned");
    if (is(code, "2"))
        return QStringLiteral("Issued");
    if (is(code, "3"))
        return QStringLiteral("Dispute");
    return QStringLiteral("---");
}

// The fallback covers every code not listed, "3" and an absent one included, so a new code reads
// as cancelled until it gets a case.
QString orderStatusLabel(const Text& code) {
    if (is(code, "0"))
        return QStringLiteral("Order Pending");
    if (is(code, "1"))
        return QStringLiteral("Order Processed");
    if (is(code, "2"))
        return QStringLiteral("Order Delivered");
    if (is(code, "4"))
        return QStringLiteral("Partially Delivered");
    return QStringLiteral("Order Cancelled");
}

// Only "2" is green; the rest are yellow for StatusOfSupply and red for the other palettes. Black
// 16-point text goes with "0" and "1", white 14-point with the others.
Badge poStatusBadge(const Text& code, Palette palette) {
    const bool dark = is(code, "0") || is(code, "1");
    const QColor other = palette == Palette::StatusOfSupply ? kYellow : kRed;
    return {poStatusLabel(code), is(code, "2") ? kGreen : other, dark ? QColor(Qt::black) : QColor(Qt::white),
            dark ? 16 : 14};
}

// Code "1" is red in OrderHistory, yellow in StatusOfSupply and bright yellow in SlabBookings.
// Code "0" stays red in SlabBookings, and "2" is green in all three.
Badge orderStatusBadge(const Text& code, Palette palette) {
    const bool dark = is(code, "0") || is(code, "1") || is(code, "4");
    QColor background = is(code, "2") ? kGreen : kRed;
    if (palette == Palette::StatusOfSupply && dark)
        background = kYellow;
    if (palette == Palette::SlabBookings && (is(code, "1") || is(code, "4")))
        background = kBrightYellow;
    return {orderStatusLabel(code), background, dark ? QColor(Qt::black) : QColor(Qt::white), is(code, "0") ? 16 : 14};
}

std::optional<Badge> verifiedBadge(const Text& approvedBy) {
    const QString name = approvedBy.value_or(QString());
    if (name.isEmpty() || name == u"---")
        return std::nullopt;
    return Badge{name, kBlue, Qt::white, 14};
}

// The name decides: a date without a name is dropped.
std::optional<QString> checkedByText(const Text& checkedBy, const Text& date) {
    const QString name = checkedBy.value_or(QString());
    if (name.isEmpty())
        return std::nullopt;
    const QString when = date.value_or(QString());
    return when.isEmpty() ? name : name + QStringLiteral("  (") + when + u')';
}

QString quantitiesText(const QList<Line>& lines, bool delivered) {
    QStringList parts;
    for (const Line& l : lines) {
        const QString raw = (delivered ? l.delivered : l.ordered).value_or(QString());
        const std::optional<double> value = parseNumber(raw);
        // "12.5" with unit "kg" becomes "12.50 kg". The blank stays when the unit is absent.
        parts << (value ? fixedDecimals(*value, 2) : numberTextOf(raw)) + u' ' + l.unit.value_or(QString());
    }
    return parts.join(QStringLiteral(", "));
}

// An absent grade still adds an empty entry, which keeps the positions in step with
// quantitiesText.
QString gradesText(const QList<Line>& lines) {
    QStringList names;
    for (const Line& l : lines)
        names << l.grade.value_or(QString());
    return names.join(QStringLiteral(", "));
}

// A text of the right shape that is no real day, such as "31-02-2024", is also returned unchanged.
QString requirementDate(const Text& castingDate) {
    const QString text = castingDate.value_or(QString());
    const QDate date = QDate::fromString(text, QStringLiteral("dd-MM-yyyy"));
    return date.isValid() ? DateFormat::format(date, QStringLiteral("dd MMM yyyy")) : text;
}

// Adds whole hundredths so that binary fractions do not build up: 0.1 and 0.2 add as 10 and 20 and
// give 0.3. Units are not compared, so the sum means something only when the lines share one.
QString totalText(const QList<Line>& lines, bool delivered) {
    qint64 hundredths = 0;
    for (const Line& l : lines) {
        const std::optional<double> value = parseNumber((delivered ? l.delivered : l.ordered).value_or(QString()));
        if (!value)
            return QString();
        hundredths += toHundredths(*value);
    }
    return shortestNumberText(static_cast<double>(hundredths) / 100.0);
}

} // namespace OrderRules
