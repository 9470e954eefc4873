#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "modules/schedule/records/ws_get_pms_structure.h"

// The timeline's arithmetic: day widths, the calendar and its header rows, where a bar stands and how it looks.
namespace TimelineRules {

// Pixels per date of a scale ("DAYS", "WEEK", "MONTH", "YEAR"; 0 for anything else).
double getDayWidth(const QString& scale);
// The sideways offset that shows an item starting `days` whole days after the schedule with four days before it.
double getScrollPosition(qint64 days, double dayWidth);

struct MonthInfo {
    QString name;
    int days = 0;
    int year = 0;
};
struct MonthInfoForMonth {
    QString name;
    QDate first;
    QDate last;
    int days = 0;
};
struct YearInfo {
    int year = 0;
    QDate first;
    QDate last;
    int days = 0;
};
struct WeekGroup {
    QDate first;
    int days = 0;
};

// Every date of the schedule and its groups; empty without both dates or when the end lies before the start.
struct Calendar {
    QDate start;
    QList<QDate> dates;
    QList<WeekGroup> weeks;
    QList<MonthInfo> months;
    QList<MonthInfoForMonth> monthSpans;
    QList<YearInfo> years;
};
Calendar makeCalendar(const std::optional<QDate>& start, const std::optional<QDate>& end);

QString getDayOfWeek(const QDate& date); // "Mon" … "Sun"
QString monthName(int month);            // "January" …

// One cell of a header row: its place, its lines and up to two lines of text.
struct HeaderCell {
    double x = 0;
    double width = 0;
    QString text;
    QString second; // the lower row's second line
    bool top = false, right = false, bottom = false;
    bool rightTransparent = false; // the line is there but not drawn
    int leftWidth = 0;             // a wider line at the start (the first of a month)
};
inline constexpr int kUpperDaysHeight = 30;
inline constexpr int kUpperHeight = 26;
inline constexpr int kLowerHeight = 44;
int upperHeight(const QString& scale);
QList<HeaderCell> upperRow(const Calendar& calendar, const QString& scale);
QList<HeaderCell> lowerRow(const Calendar& calendar, const QString& scale);

// The progress of an item: its consume_percentage as a number, 0 when absent, empty or not a number.
double progressNumber(const Text& consumePercentage);

// An item's bar; `visible` is false for an item of "0" days (and without a calendar).
struct Bar {
    bool visible = false;
    double x = 0;
    double width = 0;
    QColor color;
    double fill = 0; // 0 to 1
    QString label;   // "45.50%", "" at 0
};
Bar barOf(const PmsStructure& item, const Calendar& calendar, double dayWidth);
// An item's colour code, "#" and other marks left out, as an opaque colour; grey when it is none.
QColor codeColor(const Text& code);
QColor barColor(const PmsStructure& item);
QString tooltipOf(const PmsStructure& item);

// The band under the selected item's dates.
struct Band {
    double x = 0;
    double width = 0;
    QColor color;
};
Band bandOf(const PmsStructure* selected, const Calendar& calendar, double dayWidth);

} // namespace TimelineRules
