/*
 * Shows a row of entry widgets that slides left and repeats. setChanges builds one round of
 * entries and adds up its width in m_cycleWidth, then fill appends repeats until the strip stays
 * covered at any offset within a round. After start, the timer calls tick, which animates m_offset
 * forward by kStep; the animation's value handler wraps the offset and calls place to move the
 * widgets. Changes may be set before or after start, because tick does nothing while there is no
 * round to scroll.
 */
#include "modules/accounts/price_ticker.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/rules/preview_rules.h"
#include "core/timing.h"
#include "ui/look/app_text.h"
#include "ui/look/theme.h"

namespace {
constexpr int kHeight = 30;
constexpr double kStep = 8;

// The pixmap holds 32 by 32 real pixels but paints as 16 by 16, so the arrow stays sharp on dense
// screens. The ratio is set before the painter opens, which lets the coordinates below use the
// 16-unit square. Since y grows downwards, an up arrow has its tip at 2 and its tail at 14.
QPixmap arrow(bool up) {
    const qreal ratio = 2;
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = up ? QColor(0xe5, 0x39, 0x35) : QColor(0x43, 0xa0, 0x47);
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal tip = up ? 2 : 14;
    const qreal tail = up ? 14 : 2;
    p.drawLine(QPointF(8, tail), QPointF(8, tip));
    QPainterPath head;
    head.moveTo(3, up ? 7 : 9);
    head.lineTo(8, tip);
    head.lineTo(13, up ? 7 : 9);
    p.drawPath(head);
    return pixmap;
}

QWidget* entry(const get_po_preview_html::PriceStructure& change, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("tickerEntry"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(10, 0, 0, 0);
    row->setSpacing(6);
    auto* text = new AppText(PreviewRules::tickerText(change), 14, Qt::white);
    text->setSingleLine(true);
    row->addWidget(text);
    const bool up = PreviewRules::priceRose(change.unit_price_difference);
    auto* mark = new QLabel;
    mark->setObjectName(QStringLiteral("tickerArrow"));
    mark->setPixmap(arrow(up));
    mark->setAccessibleName(up ? QStringLiteral("Price up") : QStringLiteral("Price down"));
    row->addWidget(mark);
    row->addSpacing(10);
    auto* line = new QFrame;
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("background: white; border: none;"));
    row->addWidget(line);
    // Fixing the size from the hint makes width() right at once, before a layout pass has run.
    // setChanges and fill add up these widths straight after creation.
    box->setFixedSize(box->sizeHint().width(), kHeight);
    return box;
}
} // namespace

PriceTicker::PriceTicker(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("priceTicker"));
    setFixedHeight(kHeight);
    setProperty(Theme::scrollsContentProperty, true);
    setAccessibleName(QStringLiteral("Price Changed(%)"));
    m_timer.setInterval(Timing::scaled(Timing::tickerStepMs));
    connect(&m_timer, &QTimer::timeout, this, &PriceTicker::tick);
    m_animation.setEasingCurve(QEasingCurve::Linear);
    m_animation.setDuration(Timing::scaled(Timing::tickerStepMs));
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // The raw value can pass the end of a round: with a round of 300, a step from 296 runs to
        // 304.
        m_offset = PreviewRules::wrapTickerOffset(value.toDouble(), m_cycleWidth);
        place();
    });
}

void PriceTicker::setChanges(const QList<get_po_preview_html::PriceStructure>& changes) {
    // A run left going would overwrite the zero offset below with values from the old round.
    m_animation.stop();
    m_changes = changes;
    m_offset = 0;
    qDeleteAll(m_entries);
    m_entries.clear();
    m_cycleWidth = 0;
    for (const get_po_preview_html::PriceStructure& c : changes) {
        m_entries << entry(c, this);
        m_cycleWidth += m_entries.last()->width();
    }
    fill();
}

void PriceTicker::start() {
    m_timer.start();
}

void PriceTicker::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fill();
}

void PriceTicker::tick() {
    if (!isVisible() || m_changes.isEmpty() || m_cycleWidth <= 0)
        return;
    m_animation.stop();
    m_animation.setStartValue(m_offset);
    m_animation.setEndValue(m_offset + kStep);
    m_animation.start();
}

// The entries repeat with the width of one round, so drawing within one round looks the same as an endless
// strip.
void PriceTicker::fill() {
    if (m_changes.isEmpty() || m_cycleWidth <= 0)
        return;
    // One round more than the strip is needed because the offset can come close to a full round.
    // With a strip of 500 and a single entry of 300, 800 are wanted and three entries give 900; at
    // offset 299 there are still 601 to show.
    const int wanted = width() + m_cycleWidth;
    int covered = 0;
    for (const QWidget* e : std::as_const(m_entries))
        covered += e->width();
    // Counting on from the current size keeps entry i on change i mod n, also when a later resize
    // adds more. A narrower strip keeps its surplus entries.
    for (qsizetype i = m_entries.size(); covered < wanted; ++i) {
        QWidget* e = entry(m_changes.at(i % m_changes.size()), this);
        covered += e->width();
        m_entries << e;
    }
    place();
}

void PriceTicker::place() {
    // The offset is rounded once and whole widths are added to it, so neighbours neither gap nor
    // overlap.
    int x = -int(std::lround(m_offset));
    for (QWidget* e : std::as_const(m_entries)) {
        e->move(x, 0);
        // An entry scrolled out of the strip is hidden, so a screen reader does not read it as showing.
        e->setVisible(x + e->width() > 0 && x < width());
        x += e->width();
    }
}
