/*
 * Turns mouse, wheel and key input into zooming, panning, taps and swipes. Zoom and base scale
 * both take effect through applyTransform(), which sets the view's scale to their product. A press
 * starts a gesture, moves record whether it became a drag and whether anything scrolled, and the
 * release uses those flags to emit at most one signal.
 */
#include "ui/widgets/zoom_pan_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ui/look/focus_ring.h"

namespace {
// A release this close to its press is a tap; farther, the press was a drag.
constexpr int kTapSlop = 6;
constexpr int kSwipe = 60;
} // namespace

ZoomPanView::ZoomPanView(QWidget* parent)
    : QGraphicsView(parent) {
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setDragMode(QGraphicsView::NoDrag);
    // setZoom() corrects the scroll position itself; one of Qt's own anchors would shift the view
    // as well.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    FocusRing::attach(this);
}

bool ZoomPanView::event(QEvent* event) {
    const bool handled = QGraphicsView::event(event);
    // The shared rules make a scroll area that only scrolls no Tab stop; this one is used with the keyboard.
    if (event->type() == QEvent::Polish)
        setFocusPolicy(Qt::StrongFocus);
    return handled;
}

void ZoomPanView::setBaseScale(double scale) {
    // Zero, a negative or NaN falls back to 1, which keeps the transform invertible for
    // mapToScene(). The user's zoom is kept.
    m_base = scale > 0 ? scale : 1.0;
    applyTransform();
}

void ZoomPanView::applyTransform() {
    setTransform(QTransform::fromScale(m_base * m_zoom, m_base * m_zoom));
}

void ZoomPanView::setZoom(double zoom, const QPointF& aboutViewPoint) {
    // Taken before the scale changes, so that mapping it back afterwards shows how far it slid. If
    // it went from x = 100 to x = 125, the horizontal bar advances by 25 to bring it back.
    const QPointF sceneAt = mapToScene(aboutViewPoint.toPoint());
    m_zoom = std::clamp(zoom, 1.0, 5.0);
    applyTransform();
    // The scene point under the pointer stays under it.
    const QPointF shift = QPointF(mapFromScene(sceneAt)) - aboutViewPoint;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(std::lround(shift.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::lround(shift.y())));
}

void ZoomPanView::setZoom(double zoom) {
    setZoom(zoom, QPointF(viewport()->rect().center()));
}

void ZoomPanView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QGraphicsView::mousePressEvent(event);
    m_pressed = true;
    m_dragging = m_panned = false;
    m_pressAt = m_lastDrag = event->position().toPoint();
    event->accept();
}

void ZoomPanView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed)
        return QGraphicsView::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    if (!m_dragging && (at - m_pressAt).manhattanLength() > kTapSlop)
        m_dragging = true;
    if (m_dragging) {
        const QPoint delta = at - m_lastDrag;
        const int h = horizontalScrollBar()->value();
        const int v = verticalScrollBar()->value();
        horizontalScrollBar()->setValue(h - delta.x());
        verticalScrollBar()->setValue(v - delta.y());
        // Scroll bars clamp to their range, so only comparing the values afterwards tells whether
        // the view moved. If it did not, the drag can still end as a swipe.
        m_panned = m_panned || h != horizontalScrollBar()->value() || v != verticalScrollBar()->value();
    }
    m_lastDrag = at;
    event->accept();
}

void ZoomPanView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QGraphicsView::mouseReleaseEvent(event);
    m_pressed = false;
    const QPoint at = event->position().toPoint();
    const QPoint travel = at - m_pressAt;
    // A drag that returns to its start is no tap, because m_dragging stays set. Travel of (-80,
    // 30) gives swiped(1), as 80 exceeds both 60 and 2 * 30; (-80, 45) gives nothing, as 80 is
    // below 90.
    if (!m_dragging && travel.manhattanLength() <= kTapSlop)
        emit tapped(mapToScene(at));
    else if (!m_panned && std::abs(travel.x()) > kSwipe && std::abs(travel.x()) > 2 * std::abs(travel.y()))
        emit swiped(travel.x() < 0 ? 1 : -1);
    m_dragging = false;
    event->accept();
}

void ZoomPanView::wheelEvent(QWheelEvent* event) {
    // A common wheel notch is 120 units: one notch up multiplies the zoom by 1.25, two by 1.5625,
    // and finer devices give fractions.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        setZoom(m_zoom * std::pow(1.25, steps), event->position());
    event->accept();
}

void ZoomPanView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return setZoom(m_zoom * 1.25);
    case Qt::Key_Minus:
        return setZoom(m_zoom / 1.25);
    case Qt::Key_0:
        return setZoom(1.0);
    default:
        QGraphicsView::keyPressEvent(event);
    }
}
