/*
 * Turns a card into one button: mouse, Space and Enter all end in clicked, which is passed on as
 * tapped. Painting adds only the pressed tint and focus ring.
 */
#include "ui/parts/card_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/look/theme.h"

CardButton::CardButton(QWidget* parent)
    : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(this, &QAbstractButton::clicked, this, &CardButton::tapped);
}

void CardButton::paintEvent(QPaintEvent*) {
    // The children draw the card; only its states are drawn here.
    if (!hasFocus() && !isDown())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel a side: a 100 by 40 card tints 98 by 38. Children paint later, over the
    // tint.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (isDown())
        p.fillRect(box, QColor(0, 0, 0, 24));
    if (hasFocus())
        Theme::drawFocusRing(p, rect(), m_ring);
}

void CardButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Holding Enter down taps once; its repeats go to the base class.
    if (enter && !event->isAutoRepeat())
        click();
    else
        QAbstractButton::keyPressEvent(event);
}
