/*
 * Lays the slides out around a fractional position and animates that position by one slide per
 * move. The timer calls next(), which sets m_current to the target at once and runs m_move; each
 * animation value goes into m_position, and placeSlides() turns it into geometry and visibility.
 * So m_current is where a move ends and m_position is how far it has got, and the two agree again
 * once the move finishes.
 */
#include "ui/widgets/carousel.h"

#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <cmath>

#include "ui/look/theme.h"

namespace {
constexpr int dotsHeight = 24;
constexpr int dotSize = 8;
constexpr int dotGap = 8;
} // namespace

Carousel::Carousel(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
    , m_move(new QVariantAnimation(this)) {
    m_move->setEasingCurve(QEasingCurve::InOutCubic);
    setProperty(Theme::scrollsContentProperty, true);
    connect(m_timer, &QTimer::timeout, this, &Carousel::next);
    connect(m_move, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_position = v.toDouble();
        placeSlides();
    });
    // A move past the last slide ends one beyond the last index (at 4 with 4 slides), so the
    // position is brought back to the index itself, 0.
    connect(m_move, &QVariantAnimation::finished, this, [this] {
        m_position = m_current;
        placeSlides();
    });
}

void Carousel::addSlide(QWidget* slide) {
    slide->setParent(this);
    m_slides.append(slide);
    placeSlides();
    update();
}

QWidget* Carousel::slide(int index) const {
    return index >= 0 && index < count() ? m_slides.at(index) : nullptr;
}

void Carousel::setViewportFraction(double fraction) {
    m_fraction = fraction;
    placeSlides();
}

void Carousel::setAutoPlay(int intervalMs, int moveMs) {
    // Set before the early return, so the duration also holds for calls to next() while autoplay
    // is off.
    m_move->setDuration(moveMs);
    if (intervalMs <= 0) {
        m_timer->stop();
        m_timer->setInterval(0);
        return;
    }
    m_timer->setInterval(intervalMs);
    if (isVisible())
        m_timer->start();
}

void Carousel::next() {
    if (count() < 2)
        return;
    // A move under way ends where it was going before the next one starts.
    m_move->stop();
    const double from = m_current;
    m_current = (m_current + 1) % count();
    m_move->setStartValue(from);
    // Left unwrapped so that the slides keep moving forward: from the last of 4 slides the move
    // runs from 3 to 4, not back to 0.
    m_move->setEndValue(from + 1);
    m_move->start();
    update();
    emit currentChanged(m_current);
}

QRect Carousel::slideArea() const {
    return QRect(0, 0, width(), std::max(0, height() - dotsHeight));
}

void Carousel::placeSlides() {
    const int n = count();
    if (n == 0)
        return;
    const QRect area = slideArea();
    const int slideWidth = static_cast<int>(std::lround(area.width() * m_fraction));
    const QRect centre((area.width() - slideWidth) / 2, area.top(), slideWidth, area.height());
    for (int i = 0; i < n; ++i) {
        // The distance from the centre, taken the short way round so the first slide follows the last.
        double d = std::fmod(i - m_position + n / 2.0, n);
        // fmod keeps the sign of its dividend. With 4 slides at position 3, slide 0 gives -1, then
        // 3, then 1: one slide width to the right of the centre.
        if (d < 0)
            d += n;
        d -= n / 2.0;
        const int left = static_cast<int>(std::lround((area.width() - slideWidth) / 2.0 + d * slideWidth));
        const QRect at(left, area.top(), slideWidth, area.height());
        m_slides[i]->setGeometry(at);
        // Only what takes the centre shows (the current slide, and the next while it moves in): the neighbours'
        // blank edges at the sides hold nothing to read, and a screen reader reads every slide shown.
        m_slides[i]->setVisible(at.intersects(centre));
    }
}

void Carousel::paintEvent(QPaintEvent*) {
    const int n = count();
    if (n == 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int total = n * dotSize + (n - 1) * dotGap;
    int x = (width() - total) / 2;
    const int y = height() - dotsHeight + (dotsHeight - dotSize) / 2;
    for (int i = 0; i < n; ++i) {
        p.setBrush(i == m_current ? QColor(0, 0, 0) : QColor(0, 0, 0, 60));
        p.drawEllipse(QRect(x, y, dotSize, dotSize));
        x += dotSize + dotGap;
    }
}

void Carousel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSlides();
}

void Carousel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The interval outlives the stop in hideEvent(), so autoplay resumes here; an interval of 0
    // means it is off.
    if (m_timer->interval() > 0 && !m_timer->isActive())
        m_timer->start();
}

void Carousel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_timer->stop();
}
