#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSize>
#include <QStringList>

#include "waits.h"

class QWidget;

// What a sighted user would find wrong with the widgets under `root` as they are drawn now; one line per fault,
// empty when there is none.
//
// - A text that declares its colour (AppText, and every widget marked with Theme::declareTextColor) is painted in
//   that colour somewhere in its visible part, and that colour has a contrast of at least 3:1 against the colour
//   that surrounds the glyphs.
// - A text is not cut: a wrapping label is as high as its text needs at its width, a single-line text fits or is
//   elided with its whole text as tool tip and accessible name, and no text runs outside a widget that holds it
//   (a scroll area's viewport may hide it: scrolling brings it in). A line edit's text (its hint while it is empty)
//   fits inside its padding, outline and marks.
// - A text paints "&" as meant: never "&&" (escaped twice), never a lone "&" a button takes for a shortcut mark.
// - A widget whose height is set in code is drawn that high: no style sheet lowers its minimum below it.
// - A button a dialog draws as its bottom bar spans the card's whole width at its bottom.
// - A calendar bounded by a first or last day paints the days outside its bounds visibly lighter than the days
//   inside them, as measured in its pixels.
// - A ticked check box shows a mark in its box, not a plain fill.
// - The rows of a list that runs down are no wider than its viewport, so what they draw at their ends is in sight.
// - Every enabled control a user can click or type into is hit by a click at its centre (nothing lies over it),
//   or its centre lies outside a scroll area's viewport that can bring it in, and then a click at the middle of
//   its part in sight hits it (nothing is drawn over what shows of it).
QStringList renderProblems(QWidget* root);

// The contrast of two opaque colours, from 1 (the same) to 21 (black and white).
double contrastRatio(QRgb a, QRgb b);

// A button's text as it is painted, where "&" marks a shortcut letter: "&&" paints one "&", a lone "&" none.
QString buttonShownText(const QString& text);

// Whether the whole of `w` is on the screen: nothing that holds it (a scroll area's viewport included) cuts it.
bool wholeInSight(const QWidget* w);

// The same at each size, the window resized to it (and put back afterwards); each line names its size.
QStringList renderProblemsAtSizes(QWidget* root, const QList<QSize>& sizes);

// While it lives, the application draws with the theme's style, palette and font, as the real window does (a test
// otherwise runs in the platform's own look); the look before comes back when it ends.
class ThemeLook final {
public:
    ThemeLook();
    ~ThemeLook();
    ThemeLook(const ThemeLook&) = delete;
    ThemeLook& operator=(const ThemeLook&) = delete;

private:
    QString m_style;
    QPalette m_palette;
    QFont m_font;
};

// The window's first frame (its minimum size) and a large desktop window.
inline const QList<QSize> kRenderSizes{QSize(1100, 650), QSize(1600, 1000)};

// Fails the test with every problem at both sizes.
#define QVERIFY_RENDERED(root)                                                                                         \
    do {                                                                                                               \
        const QStringList renderFaults = renderProblemsAtSizes(root, kRenderSizes);                                    \
        for (const QString& renderFault : renderFaults)                                                                \
            qWarning().noquote() << "RENDER" << renderFault;                                                           \
        QVERIFY2(renderFaults.isEmpty(),                                                                               \
                 qPrintable(QString::number(renderFaults.size()) + QStringLiteral(" faults")));                        \
    } while (false)
