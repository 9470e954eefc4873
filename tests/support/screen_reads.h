#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>
#include <cstdlib>

#include "fixture.h"
#include "render_check.h"
#include "test_service.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"

// What screen tests read off a screen as a user sees it, and off the requests it sent.
namespace ScreenReads {

// The texts of the labels named `name` (every label when `name` is null) under `root` that show wherever `root`
// shows (isVisibleTo(root): a page under a dialog or not yet shown still reads), in their order: an AppText's whole
// text, another label's accessible name (a line of coloured parts names itself with its plain text) or else its
// text; none without a `root`.
inline QStringList texts(QWidget* root, const QString& name = QString()) {
    QStringList out;
    if (!root)
        return out;
    for (QLabel* label : root->findChildren<QLabel*>(name)) {
        if (!label->isVisibleTo(root))
            continue;
        if (auto* text = qobject_cast<AppText*>(label))
            out << text->fullText();
        else
            out << (label->accessibleName().isEmpty() ? label->text() : label->accessibleName());
    }
    return out;
}

// The first of texts(root, name), or "<none>", so that a compare fails rather than the run.
inline QString textOf(QWidget* root, const QString& name) {
    return texts(root, name).value(0, QStringLiteral("<none>"));
}

// The state of the state stack of `page`.
inline StateStack::State stateOf(QWidget* page) {
    return page->findChild<StateStack*>()->state();
}

// The title of the plain dialog on top, or empty when the top route is none.
inline QString dialogTitle(const Fixture& f) {
    const auto* dialog = f.top<PlainDialog>();
    return dialog ? dialog->title() : QString();
}

// What the line or text field `name` on the top route holds (the index-th of several), or "<none>" without one.
inline QString fieldText(const Fixture& f, const QString& name, int index = 0) {
    QWidget* w = f.find(name, index);
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->toPlainText();
    return QStringLiteral("<none>");
}

// The file parts of `r`, each as "field media-type file-name", in their order.
inline QStringList partNames(const TestService::Request& r) {
    QStringList out;
    for (const TestService::Part& p : r.files)
        out << p.name + u' ' + QString::fromLatin1(p.contentType) + u' ' + p.fileName;
    return out;
}

// The accessible names of the shown widgets named `objectName` under `root`, in their order.
inline QStringList visibleNames(QWidget* root, const QString& objectName) {
    QStringList out;
    for (QWidget* w : root->findChildren<QWidget*>(objectName))
        if (w->isVisibleTo(root))
            out << w->accessibleName();
    return out;
}

// The heights at which the shown buttons reading `labels` under `root` are drawn, in the order of `labels`; -1 for
// a label no shown button reads.
inline QList<int> drawnHeights(QWidget* root, const QStringList& labels) {
    const QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>();
    QList<int> out;
    for (const QString& label : labels) {
        int height = -1;
        for (const QAbstractButton* b : buttons)
            if (b->isVisibleTo(root) && buttonShownText(b->text()) == label) {
                height = b->height();
                break;
            }
        out << height;
    }
    return out;
}

// `w` as the window shows it, with whatever is drawn under and over it.
inline QImage shownImage(QWidget* w) {
    return w->window()
        ->grab(QRect(w->mapTo(w->window(), QPoint()), w->size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The first column from the left of `w`, as shown, holding a pixel darker than `below` in every channel (text and
// black marks; grey outlines are lighter); -1 when there is none. `skip` pixels along each edge are passed over
// (a black outline).
inline int leftmostDark(QWidget* w, int below = 96, int skip = 0) {
    const QImage shot = shownImage(w);
    for (int x = skip; x < shot.width() - skip; ++x)
        for (int y = skip; y < shot.height() - skip; ++y) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() < below && c.green() < below && c.blue() < below)
                return x;
        }
    return -1;
}

// The share of the pixels of `w`, as the window shows it, within 40 of `colour` in every channel.
inline double shareDrawnIn(QWidget* w, const QColor& colour) {
    const QImage shot = shownImage(w);
    if (shot.isNull())
        return 0.0;
    qsizetype near = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= 40 && std::abs(c.green() - colour.green()) <= 40 &&
                std::abs(c.blue() - colour.blue()) <= 40)
                ++near;
        }
    return double(near) / (qsizetype(shot.width()) * shot.height());
}

// Whether a screen reader hears `w` as the chosen one of its set: checked (a radio tile, a ticked row) or selected
// (a tab); false without a `w`.
inline bool heardChosen(QWidget* w) {
    QAccessibleInterface* iface = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return iface && (iface->state().checked || iface->state().selected);
}

} // namespace ScreenReads
