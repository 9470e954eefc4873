#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <cstdlib>

#include "render_check.h"
#include "ui/look/app_text.h"

// What screen tests read off a screen as a user sees it.
namespace ScreenReads {

// The full texts of the shown AppTexts named `name` under `root`, in their order.
inline QStringList texts(QWidget* root, const QString& name) {
    QStringList out;
    for (AppText* t : root->findChildren<AppText*>(name))
        if (t->isVisibleTo(root))
            out << t->fullText();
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

} // namespace ScreenReads
