#pragma once

#include <QString>
#include <functional>

class AppBar;
class EmbeddedPdfView;
class QWidget;

// Pieces the order and work-order previews share.
namespace PreviewParts {

// DOWNLOAD (when `download` is given), ZOOM IN (level 2) and ZOOM OUT (level 0) at the bar's right end.
void addActions(AppBar* bar, EmbeddedPdfView* pdf, std::function<void()> download);

// The result of a change: `text` with CLOSE. Every way the dialog closes runs `onClosed`, so the same order
// cannot be acted on twice.
void showOutcome(QWidget* from, const QString& text, bool closesOnOutsideTap, std::function<void()> onClosed);

// Asks for the remark of a rejection: `question`, the field holding `*remark` as typed before, NO and YES. YES
// with an empty field shows "(Remark Cannot Be Empty)"; blanks count as a remark. `*remark` (a member of `from`)
// follows the typing; `confirmed` runs once the dialog has closed, while `from` lives.
void askRemark(QWidget* from, const QString& question, QString* remark, std::function<void()> confirmed);

// Asks `question` with `no` and `yes`, 150 wide; a tap outside is `no`. `yes` runs `onYes` while `from` lives.
void confirm(QWidget* from, const QString& question, const QString& no, const QString& yes,
             std::function<void()> onYes);

} // namespace PreviewParts
