#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "modules/schedule/records/ws_get_pms_structure.h"

class SubtreeRows;

// The item editor's rules over its rows (the item, then its subtree): what a row shows, the pickers' bounds, how
// a picked date moves the row's ancestors, and Submit's checks.
namespace EditorRules {

// A date that is there and no placeholder.
bool realStart(const DupliacateDataPms& row);
bool realEnd(const DupliacateDataPms& row);
// The Days column: the whole days from start to end when both are real, else the day count stored.
QString daysText(const DupliacateDataPms& row);
// The red frames: a start missing while the end is real; an end missing while a start is there, or the end
// placeholder after a real start.
bool startFrameRed(const DupliacateDataPms& row);
bool endFrameRed(const DupliacateDataPms& row);

struct PickerBounds {
    QDate first;
    QDate last;
    QDate initial; // within first and last
};
PickerBounds startBounds(const DupliacateDataPms& row, const QDate& today);
PickerBounds endBounds(const DupliacateDataPms& row, const QDate& today);

// A start `picked` for row `index`: the row's own end, day count and the ancestors whose start it passes.
void pickStart(SubtreeRows& rows, qsizetype index, const QDate& picked, const QDate& today);
// An end `picked` for row `index`: the row's day count and the ancestors whose end it passes.
void pickEnd(SubtreeRows& rows, qsizetype index, const QDate& picked, const QDate& today);

// The first row Submit refuses, -1 when every row passes.
qsizetype firstIncompleteRow(const SubtreeRows& rows);
// Whether an empty remark is refused: another work order than the item's first one was chosen.
bool remarkRequired(const std::optional<getPmsWorkList::WorkOrderList>& chosen, const PmsStructure* item);

// What the percentage field keeps of a typed text: the leading match of ^\d*\.?\d{0,2}, then at most "100".
QString percentageInput(const QString& typed);
// A fraction 0 to 1 as the service takes the progress: times 100 with two decimals.
QString progressText(double fraction);

} // namespace EditorRules
