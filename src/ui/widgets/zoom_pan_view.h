#pragma once

#include <QGraphicsView>
#include <QPoint>

// A graphics view that zooms (1x to 5x over its base scale) about the pointer with the wheel, or about its middle
// with "+", "-" and "0", and pans by dragging. A release near its press is a tap, reported in scene coordinates
// whatever the zoom; a sideways drag while nothing can be panned is a swipe.
class ZoomPanView : public QGraphicsView {
    Q_OBJECT
public:
    explicit ZoomPanView(QWidget* parent = nullptr);

    double zoom() const { return m_zoom; }
    void setZoom(double zoom, const QPointF& aboutViewPoint);
    void setZoom(double zoom);
    // The scale shown at zoom 1 (a picture fitted to the page).
    void setBaseScale(double scale);

signals:
    void tapped(const QPointF& scenePoint);
    // -1 to the previous page, +1 to the next.
    void swiped(int direction);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyTransform();
    double m_zoom = 1.0;
    double m_base = 1.0;
    QPoint m_pressAt;
    QPoint m_lastDrag;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_panned = false;
};
