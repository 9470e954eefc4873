/*
 * Moves a bar from the share it shows to a new one. setShare limits the figure and restarts
 * m_animation, whose ticks write m_shown and ask for a repaint, and paintEvent draws from m_shown
 * and m_over alone. A change of `over` therefore shows at once, while the black part is still on
 * its way.
 */
#include "ui/widgets/share_bar.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/timing.h"

ShareBar::ShareBar(QWidget* parent)
    : QWidget(parent) {
    setFixedSize(200, 18);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animation.setEasingCurve(QEasingCurve::Linear);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_shown = v.toDouble();
        update();
    });
}

void ShareBar::setShare(double fraction, bool over) {
    const double target = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    m_over = over;
    m_animation.stop();
    m_target = target;
    m_animation.setDuration(Timing::scaled(Timing::shareBarMs));
    // Starting from the share on show keeps a call made midway free of jumps: at 0.3 on the way to
    // 0.8, a new share of 0.5 runs from 0.3 to 0.5.
    m_animation.setStartValue(m_shown);
    m_animation.setEndValue(target);
    m_animation.start();
    update();
}

QColor ShareBar::restColour() const {
    return m_over ? QColor(Qt::red) : QColor(0, 0, 0, 66);
}

void ShareBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF whole = rect();
    const double radius = whole.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(whole, radius, radius);
    // At a share of 0.05 the fill is 10 wide and its corners narrow to 5 across, so without this
    // clip it would stick out of the bar's rounder left end.
    p.setClipPath(shape);
    p.fillRect(whole, restColour());
    if (m_shown > 0) {
        QPainterPath fill;
        fill.addRoundedRect(QRectF(0, 0, whole.width() * m_shown, whole.height()), radius, radius);
        p.fillPath(fill, Qt::black);
    }
}
