/*
 * Decides what the item editor shows for a row's dates, which days its pickers offer and whether
 * Submit may go on. A date can be absent or hold a placeholder, kEarly for a start and kLate for
 * an end, and the two cases are treated differently throughout. pickStart and pickEnd change the
 * picked row and then climb to its ancestors, which relies on a parent standing before its
 * children in the rows.
 */
#include "modules/schedule/editor/editor_rules.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/number_format.h"
#include "modules/schedule/home_provider.h"
#include "modules/schedule/tree/subtree_rows.h"

namespace EditorRules {

using schedule_dates::kEarly;
using schedule_dates::kLate;

bool realStart(const DupliacateDataPms& row) {
    return row.pmsStartDate && *row.pmsStartDate != kEarly;
}

bool realEnd(const DupliacateDataPms& row) {
    return row.pmsEndDate && *row.pmsEndDate != kLate;
}

// The end day is not counted: the 1st to the 10th gives 9, and equal dates give 0.
QString daysText(const DupliacateDataPms& row) {
    if (realStart(row) && realEnd(row))
        return QString::number(row.pmsStartDate->daysTo(*row.pmsEndDate));
    return row.totalDays.value_or(QString());
}

// A kEarly start is not flagged; only an absent one is.
bool startFrameRed(const DupliacateDataPms& row) {
    return !row.pmsStartDate && realEnd(row);
}

bool endFrameRed(const DupliacateDataPms& row) {
    return (!row.pmsEndDate && row.pmsStartDate) || (realStart(row) && row.pmsEndDate == kLate);
}

namespace {
PickerBounds clamped(const QDate& first, const QDate& last, const QDate& initial) {
    // A range that ends before it starts still offers its first day.
    const QDate end = std::max(first, last);
    return {first, end, std::clamp(initial, first, end)};
}
} // namespace

// minDate is the last start on offer. Without a real start the picker opens on today or minDate,
// whichever is earlier.
PickerBounds startBounds(const DupliacateDataPms& row, const QDate& today) {
    const QDate last = row.minDate;
    const QDate initial = realStart(row) ? *row.pmsStartDate : today < row.minDate ? today : row.minDate;
    return clamped(kEarly, last, initial);
}

PickerBounds endBounds(const DupliacateDataPms& row, const QDate& today) {
    // A maxDate of kEarly sets no limit, so the row's start, or today without one, is the first
    // end on offer.
    const QDate first = row.maxDate == kEarly ? row.pmsStartDate.value_or(today) : row.maxDate;
    const QDate initial = realEnd(row) ? *row.pmsEndDate : std::max(today, first);
    return clamped(first, kLate, initial);
}

void pickStart(SubtreeRows& rows, qsizetype index, const QDate& picked, const QDate& today) {
    DupliacateDataPms& row = rows[index];
    // Read before the end may be dropped below, since the day count still needs it.
    const QDate endPassed = row.pmsEndDate.value_or(today);
    if (row.pmsEndDate && picked > *row.pmsEndDate)
        row.pmsEndDate.reset();
    row.pmsStartDate = picked;
    if (endPassed != kLate)
        row.totalDays = QString::number(picked.daysTo(endPassed));
    QString sought = row.parentIdFk.value_or(QString());
    // One pass upwards is enough: each ancestor found names the next id sought, even when its own
    // start does not move.
    for (qsizetype i = index; i >= 0; --i) {
        DupliacateDataPms& up = rows[i];
        if (up.mstPmsId != sought)
            continue;
        if (!up.pmsStartDate || *up.pmsStartDate == kEarly)
            up.pmsStartDate = picked;
        // Days by which the picked start precedes the ancestor's: 10 May against a picked 7 May
        // gives 3, and start and minDate both move 3 days back. An ancestor just given the picked
        // date has 0.
        const qint64 g = picked.daysTo(*up.pmsStartDate);
        sought = up.parentIdFk.value_or(QString());
        if (g > 0) {
            up.pmsStartDate = up.pmsStartDate->addDays(-g);
            up.minDate = up.minDate.addDays(-g);
            if (up.pmsEndDate != kLate)
                up.totalDays = QString::number(up.pmsStartDate->daysTo(up.pmsEndDate.value_or(today)));
        }
    }
}

void pickEnd(SubtreeRows& rows, qsizetype index, const QDate& picked, const QDate& today) {
    DupliacateDataPms& row = rows[index];
    const QDate startPassed = row.pmsStartDate.value_or(today);
    row.pmsEndDate = picked;
    if (startPassed != kEarly)
        row.totalDays = QString::number(startPassed.daysTo(picked));
    QString sought = row.parentIdFk.value_or(QString());
    for (qsizetype i = index; i >= 0; --i) {
        DupliacateDataPms& up = rows[i];
        if (up.mstPmsId != sought)
            continue;
        if (up.pmsEndDate == kLate)
            up.pmsEndDate = picked;
        // An absent end counts as today, so it is filled only when the picked day lies after
        // today.
        const QDate end = up.pmsEndDate.value_or(today);
        const qint64 m = end.daysTo(picked);
        sought = up.parentIdFk.value_or(QString());
        if (m > 0) {
            // end plus m is the picked day itself, so end and maxDate both land on it, whereas
            // pickStart shifts minDate by the difference.
            up.pmsEndDate = end.addDays(m);
            up.maxDate = end.addDays(m);
            if (up.pmsStartDate != kEarly)
                up.totalDays = QString::number(up.pmsStartDate.value_or(today).daysTo(*up.pmsEndDate));
        }
    }
}

qsizetype firstIncompleteRow(const SubtreeRows& rows) {
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const DupliacateDataPms& r = rows.at(i);
        // A row with neither date passes, as does one with a kEarly start and an end; a single
        // date or a real start with kLate is refused.
        if (!r.pmsStartDate && !r.pmsEndDate)
            continue;
        if (!r.pmsEndDate || !r.pmsStartDate)
            return i;
        if (*r.pmsStartDate == kEarly)
            continue;
        if (*r.pmsEndDate == kLate)
            return i;
    }
    return -1;
}

bool remarkRequired(const std::optional<getPmsWorkList::WorkOrderList>& chosen, const PmsStructure* item) {
    if (!chosen || !item || !item->work_order_details || item->work_order_details->isEmpty())
        return false;
    return item->work_order_details->first().work_order_number != chosen->work_order_number;
}

QString percentageInput(const QString& typed) {
    // The pattern also matches nothing, so "abc" gives an empty text; "12.345" gives "12.34" and
    // "1a2" gives "1".
    static const QRegularExpression re(QStringLiteral("^\\d*\\.?\\d{0,2}"));
    const QString kept = re.match(typed).captured(0);
    return Max100InputFormatter(QString(), kept);
}

QString progressText(double fraction) {
    return fixedDecimals(fraction * 100, 2);
}

} // namespace EditorRules
