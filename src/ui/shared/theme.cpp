/*
 * Gives the application its fonts, colours and scroll bars. `apply` sets style, font, palette and
 * style sheet for the whole application, while `font`, `colorName` and `enableDragScroll` serve
 * single widgets that set their own look.
 */
#include "ui/shared/theme.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPalette>
#include <QScroller>
#include <QStyleFactory>

namespace Theme {

QFont font(int pixelSize, QFont::Weight weight) {
    QFont f(QString::fromLatin1(fontFamily));
    // Pixels rather than points, so the size does not vary with the screen's DPI.
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    return f;
}

// Alpha is written from 0 to 255, as the colour holds it: black at alpha 110 gives
// "rgba(0,0,0,110)".
QString colorName(const QColor& c) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// Also forces the vertical bar on, so a caller that wants none has to set its policy after this
// call.
void enableDragScroll(QAbstractScrollArea* area) {
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void apply(QApplication& app) {
    // The family name stays in the code; Liberation Sans stands in where it is not installed.
    QFont::insertSubstitutions(QString::fromLatin1(fontFamily), {QStringLiteral("Liberation Sans"),
                                                                 QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    // `create` gives null for a style that is not available; the current style then stays.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    app.setFont(font(14));

    // Set after the style, since switching styles can put the colours back. `setColor` without a
    // group covers the disabled and inactive states too, so disabled text is the same black unless
    // a widget sets its own.
    QPalette p;
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Highlight, Qt::black);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 110));
    p.setColor(QPalette::Link, QColor(0x19, 0x76, 0xd2));
    app.setPalette(p);

    app.setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: 10px; background: transparent; }"
        "QScrollBar::handle:vertical { background: rgba(0,0,0,120); border-radius: 4px; min-height: 24px; }"
        "QScrollBar:horizontal { height: 10px; background: transparent; }"
        "QScrollBar::handle:horizontal { background: rgba(0,0,0,120); border-radius: 4px; min-width: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
        "QToolTip { color: white; background: black; border: none; }"));
}

} // namespace Theme
