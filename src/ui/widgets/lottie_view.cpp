/*
 * Renders a Lottie animation with rlottie into an image buffer and paints it centred in the
 * widget. Showing the widget schedules load(), which parses the file and sets the timer's
 * interval; each timeout then moves on one frame and asks for a repaint. Hiding stops the timer
 * but keeps the animation and the frame number, so a later showing carries on from there.
 */
#include "ui/widgets/lottie_view.h"

#include <QFile>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <rlottie.h>

#include "core/logging.h"

LottieView::LottieView(const QString& resourcePath, QWidget* parent)
    : QWidget(parent)
    , m_path(resourcePath)
    , m_timer(new QTimer(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_timer, &QTimer::timeout, this, &LottieView::advance);
}

// Tries once: m_tried makes a failure final, so neither the reading nor the warning is repeated.
// The const getters isLoaded() and frameCount() come through here and can set off the parsing
// themselves, which is why the members it fills are mutable.
bool LottieView::load() const {
    if (m_tried)
        return static_cast<bool>(m_animation);
    m_tried = true;
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray json = file.readAll();
        m_animation = rlottie::Animation::loadFromData(json.toStdString(), m_path.toStdString(), "", false);
    }
    if (!m_animation) {
        qCWarning(lcApp) << "Animation could not be loaded:" << m_path;
        return false;
    }
    // A rate of 25 gives 40 ms a frame; without a usable rate 30 is taken, which rounds to 33 ms.
    const double rate = m_animation->frameRate() > 0 ? m_animation->frameRate() : 30.0;
    m_timer->setInterval(static_cast<int>(std::lround(1000.0 / rate)));
    return true;
}

LottieView::~LottieView() = default;

int LottieView::frameCount() const {
    return load() ? static_cast<int>(m_animation->totalFrame()) : 0;
}

void LottieView::setPreferredSize(const QSize& size) {
    m_preferred = size;
    updateGeometry();
}

QSize LottieView::sizeHint() const {
    if (m_preferred.isValid())
        return m_preferred;
    // Not read for a size alone: until it is first shown the hint is the usual one.
    if (!m_animation)
        return {100, 100};
    size_t w = 0, h = 0;
    m_animation->size(w, h);
    return {static_cast<int>(w), static_cast<int>(h)};
}

void LottieView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Read on the next turn at the soonest: the page being shown starts its first request before the animation is
    // parsed.
    QTimer::singleShot(m_startDelay, this, [this] {
        // The widget may be hidden again when the delay ends; then nothing is read and the timer
        // stays off.
        if (isVisible() && load()) {
            m_timer->start();
            updateGeometry();
            update();
        }
    });
}

void LottieView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_timer->stop();
}

void LottieView::advance() {
    const int total = frameCount();
    if (total <= 0)
        return;
    m_frame = (m_frame + 1) % total;
    update();
}

void LottieView::paintEvent(QPaintEvent*) {
    if (!m_animation)
        return;
    size_t aw = 0, ah = 0;
    m_animation->size(aw, ah);
    if (aw == 0 || ah == 0)
        return;
    // The smaller ratio keeps the whole animation inside: 200 × 100 in a widget of 100 × 100 gives
    // 0.5, so 100 × 50 drawn 25 down.
    const qreal scale = std::min(width() / qreal(aw), height() / qreal(ah));
    const QSize target(std::max(1, int(aw * scale)), std::max(1, int(ah * scale)));
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = target * dpr;
    if (m_buffer.size() != pixels)
        m_buffer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_buffer.fill(Qt::transparent);
    rlottie::Surface surface(reinterpret_cast<uint32_t*>(m_buffer.bits()), size_t(pixels.width()),
                             size_t(pixels.height()), size_t(m_buffer.bytesPerLine()));
    m_animation->renderSync(size_t(m_frame), surface);
    // Set after rendering, which works in raw pixels; drawImage then takes a 200 × 100 buffer at
    // ratio 2 as 100 × 50.
    m_buffer.setDevicePixelRatio(dpr);
    QPainter p(this);
    p.drawImage(QPoint((width() - target.width()) / 2, (height() - target.height()) / 2), m_buffer);
}
