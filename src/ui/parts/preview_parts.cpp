/*
 * Fills an app bar with a PDF view's actions and runs the dialogs around a change to an order: a
 * question, a remark and the outcome. Each dialog starts from the widget that asks; the outcome
 * and remark dialogs go to the Navigator found from it, and without one nothing is shown and no
 * callback runs. The answers come back through callbacks, and those of the question and the remark
 * are dropped once the asking widget is gone.
 */
#include "ui/parts/preview_parts.h"

#include <QPointer>
#include <QPushButton>

#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/frame/text_entry_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/embedded_pdf_view.h"
#include "ui/widgets/glyph.h"

namespace PreviewParts {

namespace {
constexpr int kButtonWidth = 100;
}

// The zoom actions keep the bare `pdf` pointer, so the view must live as long as the bar can be
// tapped. An empty `download` leaves out its spacing too, and the zoom icons then come first.
void addActions(AppBar* bar, EmbeddedPdfView* pdf, std::function<void()> download) {
    if (download) {
        bar->addIconAction(QStringLiteral("downloadButton"), Glyph::icon(Glyph::Kind::Download, Qt::white, 28), 28,
                           QStringLiteral("Download"), std::move(download));
        bar->addSpacing(16);
    }
    // The level is set outright, not stepped: a second tap asks for level 2 again.
    bar->addIconAction(QStringLiteral("zoomInButton"), Glyph::icon(Glyph::Kind::ZoomIn, Qt::white, 30), 30,
                       QStringLiteral("Zoom in"), [pdf] { pdf->setZoomLevel(2); });
    bar->addSpacing(16);
    // The view keeps its level between 1 and 3, so 0 is the fitted page again.
    bar->addIconAction(QStringLiteral("zoomOutButton"), Glyph::icon(Glyph::Kind::ZoomOut, Qt::white, 30), 30,
                       QStringLiteral("Zoom out"), [pdf] { pdf->setZoomLevel(0); });
    bar->addSpacing(12);
}

void showOutcome(QWidget* from, const QString& text, bool closesOnOutsideTap, std::function<void()> onClosed) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    auto* dialog = new PlainDialog(text, {.closesOnOutsideTap = closesOnOutsideTap, .buttonWidth = kButtonWidth});
    dialog->setObjectName(QStringLiteral("outcomeDialog"));
    QPointer<PlainDialog> guard(dialog);
    // As focus proxy, CLOSE takes the keyboard focus whenever the dialog is given it.
    dialog->setFocusProxy(dialog->addButton(QStringLiteral("CLOSE"), [guard] {
        if (guard)
            guard->closeDialog();
    }));
    // Nothing here checks that `from` still lives, so `onClosed` must not rely on it. It may be
    // empty.
    nav->pushDialog(dialog, [onClosed = std::move(onClosed)](const QVariant&) {
        if (onClosed)
            onClosed();
    });
}

void askRemark(QWidget* from, const QString& question, QString* remark, std::function<void()> confirmed) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    auto* dialog = new TextEntryDialog(question, QStringLiteral("Please Enter Remark"), *remark, QStringLiteral("NO"),
                                       QStringLiteral("YES"), {.buttonWidth = kButtonWidth});
    dialog->setObjectName(QStringLiteral("remarkDialog"));
    const QPointer<QWidget> owner(from);
    // The remark is stored on each edit and not on YES, so text typed before NO is offered again
    // when the caller passes the same string next time.
    QObject::connect(dialog, &TextEntryDialog::textEdited, dialog, [owner, remark](const QString& typed) {
        if (owner)
            *remark = typed;
    });
    QObject::connect(dialog, &TextEntryDialog::firstPressed, dialog, &TextEntryDialog::closeDialog);
    QObject::connect(dialog, &TextEntryDialog::secondPressed, dialog,
                     [dialog, owner, confirmed = std::move(confirmed)] {
                         if (dialog->text().isEmpty()) {
                             dialog->setError(QStringLiteral("(Remark Cannot Be Empty)"));
                             // Leaves the dialog open with its error, and `confirmed` does not
                             // run.
                             return;
                         }
                         dialog->closeDialog();
                         if (owner && confirmed)
                             confirmed();
                     });
    nav->pushDialog(dialog);
}

void confirm(QWidget* from, const QString& question, const QString& no, const QString& yes,
             std::function<void()> onYes) {
    showPlainDialog(from, question,
                    {{no, {}},
                     {yes,
                      [owner = QPointer<QWidget>(from), onYes = std::move(onYes)] {
                          // `onYes` is called without a test for empty, so callers must pass a
                          // real function.
                          if (owner)
                              onYes();
                      }}},
                    {.closesOnOutsideTap = true, .buttonWidth = 150});
}

} // namespace PreviewParts
