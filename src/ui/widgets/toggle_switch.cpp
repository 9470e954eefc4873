/*
 * Draws a checkable button as a switch. QAbstractButton keeps the checked state and emits the
 * signals; painting reads that state afresh, so no position is stored here.
 */
#include "ui/widgets/toggle_switch.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/widgets/tap_card.h"

ToggleSwitch::ToggleSwitch(const QString& name, QWidget* parent)
    : QAbstractButton(parent) {
    setCheckable(true);
    setAccessibleName(name);
    setToolTip(name);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const {
    return {52, 30};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(3, 6, -3, -6);
    const qreal radius = track.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? QColor(0x4C, 0xAF, 0x50) : QColor(0xBD, 0xBD, 0xBD));
    p.drawRoundedRect(track, radius, radius);
    // At the hinted 52 x 30 the knob is 22 wide and sits at x = 2 when off and 52 - 22 - 2 = 28
    // when on, leaving 2 pixels at either end.
    const qreal knob = height() - 8;
    const qreal x = isChecked() ? width() - knob - 2 : 2;
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x75, 0x75, 0x75), 1));
    p.drawEllipse(QRectF(x, 4, knob, knob));
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), height() / 2.0, height() / 2.0);
    }
}

void ToggleSwitch::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is left out, or holding the key down would flip the switch again and again.
    if (isEnterKey(event) && !event->isAutoRepeat())
        click();
    else
        QAbstractButton::keyPressEvent(event);
}
