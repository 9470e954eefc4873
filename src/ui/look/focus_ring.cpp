/*
 * Lays a transparent child over a target widget and paints a ring on it while the target has the
 * focus. An event filter on the target drives it: a resize refits the overlay, a focus change
 * raises and repaints it, and paintEvent() asks the target for its focus afresh.
 */
#include "ui/look/focus_ring.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "ui/look/theme.h"

// The target becomes the ring's parent and deletes it; the caller need not keep the pointer.
FocusRing* FocusRing::attach(QWidget* target, const QColor& ink, qreal radius, int inset) {
    return new FocusRing(target, ink, radius, inset);
}

FocusRing::FocusRing(QWidget* target, const QColor& ink, qreal radius, int inset)
    : QWidget(target)
    , m_target(target)
    , m_ink(ink)
    , m_radius(radius)
    , m_inset(inset) {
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
    // The corner radius shrinks with the inset to stay concentric: radius 8 with inset 2 gives 6,
    // and an inset beyond the radius gives square corners.
    Theme::drawFocusRing(p, QRectF(rect()).adjusted(m_inset, m_inset, -m_inset, -m_inset), m_ink,
                         std::max<qreal>(0, m_radius - m_inset));
}
