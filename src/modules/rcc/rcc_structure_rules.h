#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include "core/records/get_project_masonry.h"
#include "modules/rcc/records/get_rccstructure.h"

// What the slab and masonry cards, the drawing rows and the revision files show, decided from the records.
namespace RccRules {

// The completion mark of a card: done (green check) or open (grey circle). An empty title reads the status as
// "anything but 0"; a title asks for "1" exactly.
bool completionDone(const QString& completTitile, const Text& completStatus);

// "3 issues Reported", or "" when there is no count to show ("0" or nothing).
QString issueLine(const QString& issueReport);

// Whether the expanded slab offers its issues button: the count, read as a whole number, is 1 or more.
bool showsIssuesButton(const QString& rememberedIssueCount);
// "Issues Reported" for "0", otherwise the count followed by " Issue Reported".
QString issuesButtonText(const QString& issueSlabReport);

// "Average Slab Speed : 4 days", or "" (no bar) when the value is blank.
QString averageSpeedText(const QString& averagedata);

// The ids of the drawings picked for printing, in list order, joined by ",".
QString selectedDrawingIds(const QList<get_rccstructure::Drawing>& drawings);

enum class DrawingMark { Reported, Verified, Open };
// Red warning when an issue report was submitted, else the verified check, else an open circle.
DrawingMark drawingMark(const Text& submitReport, const Text& verify);

// A revision file is a PDF when its name ends in ".pdf", in any letter case.
bool isPdfFile(const Text& fileName);
// "RCC" or "MASONRY": the kind of drawing list a revision comes from.
inline constexpr char kindRcc[] = "RCC";
inline constexpr char kindMasonry[] = "MASONRY";
// Where a revision file lies: masonry PDFs under "images/masonry/", every other file under "images/drawing/".
QUrl drawingFileUrl(const QString& kind, const Text& fileName);

// The first three head checks of a masonry item, each under its own label; a missing one is left out.
struct HeadCheckRow {
    QString label;
    bool done = false;
};
QList<HeadCheckRow> headCheckRows(const QList<MasonryCheck>& checks);

} // namespace RccRules
