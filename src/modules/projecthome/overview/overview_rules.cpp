/*
 * Turns the optional texts of the service's replies into what the cards display: amounts, chart
 * sizes, colours, dates and shares. The functions keep no state and do not call each other, so
 * their order is free. The two money functions take one path: shownNumberText settles what may be
 * displayed, parseNumber tries to read it, and formatToIndianStandard writes the amount, with the
 * text itself as the fallback. The chart and sales sizes parse directly and put a number in place
 * of an unreadable text.
 */
#include "modules/projecthome/overview/overview_rules.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/number_format.h"

// The threshold is warning, so the qCDebug line in parseCustomDate stays silent until logging
// rules enable this category.
Q_LOGGING_CATEGORY(lcOverview, "kelmaren.overview", QtWarningMsg)

namespace OverviewRules {

QString paymentFigure(const Text& figure) {
    const Text shown = shownNumberText(figure);
    // Blank has to be caught before parsing, or the spaces would come back through the fallback
    // below as if they were a figure.
    if (!shown || shown->trimmed().isEmpty())
        return {};
    const std::optional<double> v = parseNumber(*shown);
    return v ? formatToIndianStandard(*v) : *shown;
}

QString moneyOrZero(const Text& amount) {
    const Text shown = shownNumberText(amount);
    if (!shown)
        return formatToIndianStandard(0);
    const std::optional<double> v = parseNumber(*shown);
    return v ? formatToIndianStandard(*v) : *shown;
}

bool spentAboveEstimate(const Text& spent, const Text& estimate) {
    const std::optional<double> s = spent ? parseNumber(*spent) : std::optional<double>(0);
    const std::optional<double> e = estimate ? parseNumber(*estimate) : std::optional<double>(0);
    // Whole hundredths keep fractions below a paisa from tipping the result: 100.004 against 100
    // compares 10000 with 10000 and is not above.
    return s && e && toHundredths(*s) > toHundredths(*e);
}

std::pair<double, double> halfPieSegments(const Text& spentPercentage) {
    const double p = spentPercentage ? parseNumber(*spentPercentage).value_or(0) : 0;
    // The sizes add up to 100 only while p lies in 0 to 100: 30 gives 30 and 70, but 120 gives 120
    // and 20.
    return {std::fabs(p), std::fabs(p - 100)};
}

QString halfPieLabel(const Text& spentPercentage) {
    return shownNumberText(spentPercentage).value_or(QStringLiteral("0")) + QStringLiteral(" %");
}

std::optional<double> chartPointValue(const Text& percentage) {
    return percentage ? parseNumber(*percentage) : std::nullopt;
}

double pieSegmentSize(const Text& percentage) {
    const std::optional<double> v = percentage ? parseNumber(*percentage) : std::nullopt;
    // A negative size becomes 0, so "-5" takes no room, while an absent text still gets a sliver
    // of 1.
    return v ? std::max(0.0, *v) : 1.0;
}

QColor pieColour(int index) {
    switch (index) {
    case 0:
        return QColor(0xFF, 0xEB, 0x3B);
    case 1:
        return QColor(0xFF, 0x98, 0x00);
    case 2:
        return QColor(0x4C, 0xAF, 0x50);
    default:
        return QColor(0xFF, 0xC1, 0x07);
    }
}

std::optional<QDate> parseCustomDate(const QString& text) {
    // Empty parts are kept by the split, so two blanks in a row make four words and the text is
    // rejected.
    const QStringList words = text.split(u' ');
    if (words.size() != 3)
        return std::nullopt;
    QString digits;
    for (QChar c : words.at(0))
        if (c >= u'0' && c <= u'9')
            digits += c;
    bool dayOk = false;
    int day = digits.toInt(&dayOk);
    if (!dayOk)
        day = 1;
    static const QStringList months{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                    QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                    QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                    QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    // The match is case-sensitive. An unknown month gives -1, raised to 0, and so counts as
    // January.
    const int month = static_cast<int>(std::max<qsizetype>(0, months.indexOf(words.at(1)))) + 1;
    bool yearOk = false;
    int year = words.at(2).toInt(&yearOk);
    if (!yearOk)
        year = QDate::currentDate().year();
    const QDate first(year, 1, 1);
    if (!first.isValid())
        return std::nullopt;
    // Counting on from 1 January accepts days the month lacks, where QDate built from the parts
    // would be invalid: "31st Feb 2024" goes to 1 February, then 30 days on to 2 March.
    const QDate date = first.addMonths(month - 1).addDays(day - 1);
    qCDebug(lcOverview).noquote() << "-----------------" << date.toString(Qt::ISODate) << "------------";
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool datePassed(const QDate& date, const QDateTime& now) {
    // The comparison is strict: at exactly 00:00 the date has not passed yet, a moment later it
    // has.
    return QDateTime(date, QTime(0, 0)) < now;
}

double salesShare(const Text& percentage) {
    const std::optional<double> v = percentage ? parseNumber(*percentage) : std::nullopt;
    // "45" gives 0.45 and "150" is held at 1, so a bar cannot outgrow its track.
    return v ? std::clamp(*v, 0.0, 100.0) / 100.0 : 0.0;
}

std::pair<QString, QString> latestOrderLine(const Text& name, const Text& type) {
    const QString line = QStringLiteral("•    ") + name.value_or(QString());
    return {line, type ? QStringLiteral(" (") + *type + u')' : QString()};
}

} // namespace OverviewRules
