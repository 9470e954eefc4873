/*
 * Computes the geometry and texts of the schedule's timeline from a date range, a scale name and
 * schedule items; it keeps no state and draws nothing. makeCalendar comes first: it splits the
 * range into dates, weeks, months and years, which the header rows then turn into cells. Bars and
 * the selection band are placed by counting days from Calendar::start and multiplying by the
 * pixels per date. Callers must pass barOf and bandOf the getDayWidth of the scale the header
 * uses, or they no longer line up with it.
 */
#include "modules/schedule/timeline/timeline_rules.h"

#include <algorithm>
#include <cmath>

#include "core/date_format.h"
#include "core/number_format.h"

namespace TimelineRules {

// lowerRow repeats these widths as its own numbers, so change both together. At "WEEK", seven
// dates take 7 * 11.428 = 79.996 pixels, which matches its 80-pixel cell.
double getDayWidth(const QString& scale) {
    if (scale == QLatin1String("DAYS"))
        return 40;
    if (scale == QLatin1String("WEEK"))
        return 11.428;
    if (scale == QLatin1String("MONTH"))
        return 4;
    if (scale == QLatin1String("YEAR"))
        return 2;
    return 0;
}

// At 40 pixels a day, an item starting 10 days in scrolls to (10 - 4) * 40 = 240. Under four days,
// negative counts included, the offset stays 0.
double getScrollPosition(qint64 days, double dayWidth) {
    return days < 4 ? 0.0 : double(days - 4) * dayWidth;
}

QString getDayOfWeek(const QDate& date) {
    static const char* names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // An invalid date has day 0 and gives an empty text.
    const int d = date.dayOfWeek();
    return d >= 1 && d <= 7 ? QString::fromLatin1(names[d - 1]) : QString();
}

QString monthName(int month) {
    static const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

// Both ends are included, so equal dates make a calendar of one date. A refused range returns an
// invalid start and no dates, which leaves the header rows empty and makes barOf hide its bar.
Calendar makeCalendar(const std::optional<QDate>& start, const std::optional<QDate>& end) {
    Calendar c;
    if (!start || !end || !start->isValid() || !end->isValid() || *end < *start)
        return c;
    c.start = *start;
    // By calendar day: a day of 23 or 25 hours is still one date.
    const qint64 n = start->daysTo(*end) + 1;
    c.dates.reserve(n);
    for (QDate d = *start; d <= *end; d = d.addDays(1))
        c.dates << d;
    // A group opens on each Monday and also on the very first date. A schedule starting on a
    // Wednesday thus has a first group of five days, Wednesday to Sunday.
    for (const QDate& d : std::as_const(c.dates)) {
        if (d.dayOfWeek() == 1 || c.weeks.isEmpty())
            c.weeks << WeekGroup{d, 0};
        ++c.weeks.last().days;
    }
    // Stepping goes from the first of the month, so only the first span can begin mid-month. From
    // 30 January to 5 March 2024 the spans are 2, 29 and 5 days, which add up to the 36 dates.
    for (QDate d = *start; d <= *end; d = QDate(d.year(), d.month(), 1).addMonths(1)) {
        const bool lastMonth = d.year() == end->year() && d.month() == end->month();
        const QDate last = lastMonth ? *end : QDate(d.year(), d.month(), d.daysInMonth());
        const int days = last.day() - d.day() + 1;
        c.months << MonthInfo{monthName(d.month()), days, d.year()};
        c.monthSpans << MonthInfoForMonth{monthName(d.month()), d, last, days};
        if (lastMonth)
            break;
    }
    // Years are cut the same way: the first begins at the schedule's start, the last stops at its
    // end, and those between run from 1 January to 31 December.
    for (QDate y = *start; y <= *end; y = QDate(y.year() + 1, 1, 1)) {
        const QDate last = y.year() == end->year() ? *end : QDate(y.year(), 12, 31);
        c.years << YearInfo{y.year(), y, last, int(y.daysTo(last) + 1)};
        if (y.year() == end->year())
            break;
    }
    return c;
}

int upperHeight(const QString& scale) {
    return scale == QLatin1String("DAYS") ? kUpperDaysHeight : kUpperHeight;
}

QList<HeaderCell> upperRow(const Calendar& c, const QString& scale) {
    QList<HeaderCell> out;
    const double w = getDayWidth(scale);
    double x = 0;
    // Places each cell where the previous one ended. The returned pointer is good only until the
    // next add, since appending may move the list's storage.
    auto add = [&](double width, const QString& text) {
        HeaderCell cell;
        cell.x = x;
        cell.width = width;
        cell.text = text;
        x += width;
        out << cell;
        return &out.last();
    };
    if (scale == QLatin1String("DAYS")) {
        for (const WeekGroup& g : c.weeks)
            add(g.days * w, DateFormat::format(g.first, QStringLiteral("dddd, d MMMM yyyy")))->bottom = true;
    } else if (scale == QLatin1String("WEEK")) {
        for (qsizetype i = 0; i < c.months.size(); ++i) {
            HeaderCell* cell = add(c.months[i].days * w, c.months[i].name + u' ' + QString::number(c.months[i].year));
            cell->right = true;
            // The last month keeps its right line in the record but marks it as not drawn.
            cell->rightTransparent = i + 1 == c.months.size();
        }
    } else if (scale == QLatin1String("MONTH")) {
        for (const MonthInfoForMonth& m : c.monthSpans)
            add(m.days * w, m.name + u' ' + QString::number(m.first.year()))->right = true;
    } else if (scale == QLatin1String("YEAR")) {
        for (const YearInfo& y : c.years)
            add(y.days * w, QString::number(y.year))->right = true;
    }
    return out;
}

QList<HeaderCell> lowerRow(const Calendar& c, const QString& scale) {
    QList<HeaderCell> out;
    double x = 0;
    auto boxed = [&](double width, const QString& text, const QString& second = {}) {
        HeaderCell cell;
        cell.x = x;
        cell.width = width;
        cell.text = text;
        cell.second = second;
        // Every cell starts with these three lines; the "DAYS" branch then adjusts them on the
        // cell just appended.
        cell.top = cell.right = cell.bottom = true;
        x += width;
        out << cell;
    };
    const qsizetype n = c.dates.size();
    if (scale == QLatin1String("DAYS")) {
        for (qsizetype i = 0; i < n; ++i) {
            const QDate& d = c.dates[i];
            boxed(40, QString::number(d.day()), getDayOfWeek(d));
            HeaderCell& cell = out.last();
            cell.top = false;
            // The right line shows only after a Sunday or the last date, so the days of a week
            // read as one block.
            cell.rightTransparent = !(d.dayOfWeek() == 7 || i + 1 == n);
            cell.leftWidth = d.day() == 1 ? 2 : 0;
        }
    } else if (scale == QLatin1String("WEEK")) {
        // Cells are blocks of seven dates counted from the schedule's start, not weeks from
        // Monday. With 10 dates the second block runs from index 7 to min(13, 9) = 9.
        for (qsizetype i = 0; i < n; i += 7) {
            const QDate& a = c.dates[i];
            const QDate& b = c.dates[std::min(i + 6, n - 1)];
            boxed(80, QString::number(a.day()) + QStringLiteral("  -  ") + QString::number(b.day()),
                  getDayOfWeek(a) + QStringLiteral("  -  ") + getDayOfWeek(b));
        }
    } else if (scale == QLatin1String("MONTH")) {
        for (const MonthInfoForMonth& m : c.monthSpans)
            boxed(m.days * 4.0, QString::number(m.first.day()) + QStringLiteral(" - ") +
                                    DateFormat::format(m.last, QStringLiteral("d MMM")));
    } else if (scale == QLatin1String("YEAR")) {
        for (const YearInfo& y : c.years)
            boxed(y.days * 2.0, DateFormat::format(y.first, QStringLiteral("d MMM")) + QStringLiteral(" - ") +
                                    DateFormat::format(y.last, QStringLiteral("d MMM")));
    }
    return out;
}

// Infinity and NaN also count as 0, so callers can truncate and divide the result without checking
// it.
double progressNumber(const Text& consumePercentage) {
    if (!consumePercentage)
        return 0;
    const std::optional<double> v = parseNumber(consumePercentage->trimmed());
    return v && std::isfinite(*v) ? *v : 0;
}

QColor codeColor(const Text& code) {
    QString cleaned;
    for (QChar ch : code.value_or(QString()))
        if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9'))
            cleaned += ch;
    bool ok = false;
    // The FF in front is the alpha byte: "#FF9800" is cleaned to FF9800 and read as FFFF9800.
    // Letters beyond F fail the parse, and eight digits exceed 32 bits; both give grey. The empty
    // check is needed because FF alone would parse as a number.
    const qulonglong v = QString(QStringLiteral("FF") + cleaned).toULongLong(&ok, 16);
    if (cleaned.isEmpty() || !ok || v > 0xFFFFFFFFull)
        return QColor::fromRgba(0xFF9E9E9E);
    return QColor::fromRgba(QRgb(v));
}

QColor barColor(const PmsStructure& item) {
    // The fraction is dropped first, so 100.5 is red, while 99.9 and 101 keep the item's own
    // colour.
    if (std::trunc(progressNumber(item.consume_percentage)) == 100)
        return QColor(Qt::red);
    return codeColor(item.pms_color_code);
}

Bar barOf(const PmsStructure& item, const Calendar& c, double dayWidth) {
    Bar bar;
    const qsizetype n = c.dates.size();
    if (n == 0 || item.pms_total_days == QLatin1String("0"))
        return bar;
    bar.visible = true;
    // A start outside the calendar is moved to its first or last date. An item whose start was
    // missing holds 2000-01-01 and so lands on the first date of any later schedule.
    const qint64 before = std::clamp<qint64>(c.start.daysTo(item.pms_start_date), 0, n - 1);
    bar.x = double(before) * dayWidth;
    const std::optional<double> total = parseNumber(item.pms_total_days.value_or(QString()));
    // The bar is one day wider than pms_total_days: "4" at 40 pixels gives 5 * 40 = 200. An absent
    // or unreadable total counts as 0 and still gives one day.
    bar.width = ((total && std::isfinite(*total) ? *total : 0) + 1) * dayWidth;
    bar.color = barColor(item);
    const double progress = progressNumber(item.consume_percentage);
    bar.fill = std::clamp(progress / 100, 0.0, 1.0);
    // Progress below 1 fills the bar slightly but has no label. The label is not limited as the
    // fill is: 120 fills the bar to 1 and reads "120.00%".
    if (std::trunc(progress) > 0)
        bar.label = fixedDecimals(progress, 2) + u'%';
    return bar;
}

// The day count comes from the item's two dates, both included, so 1 to 5 March is 5 days; the
// bar's width comes from pms_total_days instead. Only the first linked work order is named.
QString tooltipOf(const PmsStructure& item) {
    const QString wo = item.work_order_details && !item.work_order_details->isEmpty()
                           ? QStringLiteral("Work Order No.: ") +
                                 item.work_order_details->first().work_order_number.value_or(QString())
                           : QStringLiteral("Work Order No.: - ");
    return item.pms_category_name.value_or(QString()) + QStringLiteral(" (") +
           QString::number(item.pms_start_date.daysTo(item.pms_end_date) + 1) + QStringLiteral("Days) (") +
           item.consume_percentage.value_or(QString()) + QStringLiteral("%)\n") + wo + QStringLiteral("\nStart : ") +
           DateFormat::format(item.pms_start_date, QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\nEnd : ") +
           DateFormat::format(item.pms_end_date, QStringLiteral("dd/MM/yyyy"));
}

// No selection gives a band of zero width. Unlike a bar, the band is held only at the left edge,
// so a start after the schedule's end lies beyond the last date.
Band bandOf(const PmsStructure* selected, const Calendar& c, double dayWidth) {
    Band band;
    if (!selected)
        return band;
    if (c.start.isValid()) {
        const qint64 d = c.start.daysTo(selected->pms_start_date);
        band.x = d > 0 ? double(d) * dayWidth : 0;
    }
    const std::optional<double> total = parseNumber(selected->pms_total_days.value_or(QString()));
    band.width = ((total && std::isfinite(*total) ? *total : 0) + 1) * dayWidth;
    // An item of "0" days still gets a band one day wide, but a transparent one.
    band.color =
        selected->pms_total_days == QLatin1String("0") ? QColor(Qt::transparent) : QColor::fromRgba(0xFFD6D6D6);
    return band;
}

} // namespace TimelineRules
