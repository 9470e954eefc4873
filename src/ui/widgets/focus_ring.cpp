/*
 * Lays a transparent child over the target and strokes its edge while the target has the focus. An
 * event filter on the target keeps the overlay at the target's size and repaints it on every focus
 * change; paintEvent() then asks the target itself, so no focus state is stored here.
 */
#include "ui/widgets/focus_ring.h"

#include <QEvent>
#include <QPainter>

FocusRing* FocusRing::attach(QWidget* target, const QColor& ink) {
    return new FocusRing(target, ink);
}

FocusRing::FocusRing(QWidget* target, const QColor& ink)
    : QWidget(target)
    , m_target(target)
    , m_ink(ink) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(target->rect());
    target->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(m_target->rect());
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            raise(); // a scroll area may have put its viewport or bars above the ring since
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    if (!m_target->hasFocus())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_ink, 2));
    p.setBrush(Qt::NoBrush);
    // Inset by 1, half the pen's width, so the whole stroke stays inside.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
