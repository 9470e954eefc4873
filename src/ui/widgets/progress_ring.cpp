/*
 * Paints a ring from a clamped value, a colour and a text, or an open arc that a timer turns. The
 * setters store their state and ask for a repaint. The timer runs only while the ring is both
 * indeterminate and visible: setIndeterminate(), showEvent() and hideEvent() start and stop it
 * between them, and a zero m_spinTimer means that none is running.
 */
#include "ui/widgets/progress_ring.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>

#include "ui/look/theme.h"

ProgressRing::ProgressRing(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("progressRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProgressRing::setValue(double fraction) {
    // NaN would pass through std::clamp unchanged, so it is caught first; infinity counts as 0
    // too, not as a full ring.
    m_value = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    update();
}

void ProgressRing::setText(const QString& text) {
    m_text = text;
    update();
}

void ProgressRing::setColor(const QColor& color) {
    m_color = color;
    update();
}

void ProgressRing::setIndeterminate(bool on) {
    m_indeterminate = on;
    if (on && isVisible() && !m_spinTimer)
        m_spinTimer = startTimer(30);
    if (!on && m_spinTimer) {
        killTimer(m_spinTimer);
        m_spinTimer = 0;
    }
    update();
}

void ProgressRing::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_indeterminate && !m_spinTimer)
        m_spinTimer = startTimer(30);
}

void ProgressRing::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_spinTimer) {
        killTimer(m_spinTimer);
        m_spinTimer = 0;
    }
}

void ProgressRing::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_spinTimer)
        return QWidget::timerEvent(event);
    // 12 degrees every 30 ms makes a full turn in 30 ticks, about 0.9 s.
    m_angle = (m_angle + 12) % 360;
    update();
}

void ProgressRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    const qreal stroke = std::max<qreal>(2.0, side / 10.0);
    // The pen is centred on the path, so the ring is drawn half a stroke further in: a side of 24
    // gives a stroke of 2.4 and a ring of 21.6.
    const QRectF ring(QPointF((width() - side) / 2 + stroke / 2, (height() - side) / 2 + stroke / 2),
                      QSizeF(side - stroke, side - stroke));
    p.setBrush(Qt::NoBrush);
    if (m_indeterminate) {
        p.setPen(QPen(Qt::black, stroke, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. Starting at
        // 90 - m_angle therefore turns the arc clockwise from the top, with a quarter left open.
        p.drawArc(ring, (90 - m_angle) * 16, -270 * 16);
        return;
    }
    p.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), stroke));
    p.drawEllipse(ring);
    if (m_value > 0) {
        p.setPen(QPen(m_color, stroke, Qt::SolidLine, Qt::FlatCap));
        // The negative span runs clockwise: 0.25 gives -1440, a quarter turn.
        p.drawArc(ring, 90 * 16, -qRound(m_value * 360 * 16));
    }
    if (!m_text.isEmpty()) {
        p.setPen(Qt::black);
        // A third of the side, smaller where the text would run over the ring ("100.0%" in a small one).
        const qreal room = side - 2 * stroke - 4;
        int size = std::max(7, int(side / 3));
        QFont font = Theme::font(size, QFont::DemiBold);
        while (size > 7 && QFontMetricsF(font).horizontalAdvance(m_text) > room)
            font = Theme::font(--size, QFont::DemiBold);
        p.setFont(font);
        p.drawText(rect(), Qt::AlignCenter, m_text);
    }
}
