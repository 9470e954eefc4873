/*
 * Draws a row of equally wide labels with a sliding thumb under the chosen one, and lets mouse,
 * arrow keys and assistive technology choose. User input goes through choose(), which calls
 * setCurrentIndex() and then emits segmentTapped(); code that calls setCurrentIndex() directly
 * gets no such signal. m_index changes at once, while m_thumb, a fractional index, is animated
 * towards it and is what the painting follows. segmentRect() is the shared geometry for hit
 * testing, labels and accessibility, and it depends on inset(), which look and frame decide.
 */
#include "ui/widgets/segmented_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVariantAnimation>

#include "core/timing.h"
#include "ui/look/theme.h"
#include "ui/widgets/accessible_parts.h"

namespace {
constexpr int kHeight = 36;
constexpr int kInset = 3;
constexpr int kPadding = 28;
} // namespace

// The control as a tab list whose tabs are its segments, each named by its label.
class SegmentedControlAccessible final : public AccessibleWithParts {
public:
    explicit SegmentedControlAccessible(SegmentedControl* control)
        : AccessibleWithParts(control, QAccessible::PageTabList, parts(control)) {}

    QString text(QAccessible::Text t) const override {
        QString s = AccessibleWithParts::text(t);
        // A name given to the control wins; without one, its labels are joined, as in "Day, Week".
        if (t == QAccessible::Name && s.isEmpty())
            s = static_cast<SegmentedControl*>(widget())->segments().join(QStringLiteral(", "));
        return s;
    }

private:
    static AccessibleParts parts(SegmentedControl* control) {
        QPointer<SegmentedControl> c(control);
        AccessibleParts p;
        p.role = QAccessible::PageTab;
        p.count = [c] { return c ? static_cast<int>(c->segments().size()) : 0; };
        p.name = [c](int i) { return c->segments().value(i); };
        p.rect = [c](int i) { return c->segmentRect(i); };
        p.state = [c](int i) {
            QAccessible::State s;
            s.focusable = true;
            s.selectable = true;
            s.selected = i == c->currentIndex();
            // The control has a single focus, which is reported on the selected tab.
            s.focused = s.selected && c->hasFocus();
            return s;
        };
        // Goes through choose(), so an assistive press emits segmentTapped() just as a click does.
        p.press = [c](int i) { c->choose(i); };
        return p;
    }
};

namespace {

QAccessibleInterface* segmentedControlFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("SegmentedControl") && object && object->isWidgetType())
        return new SegmentedControlAccessible(static_cast<SegmentedControl*>(object));
    return nullptr;
}

} // namespace

SegmentedControl::SegmentedControl(QWidget* parent)
    : QWidget(parent)
    , m_slide(new QVariantAnimation(this)) {
    // Runs with the first control constructed and installs the factory once for the program.
    static const bool accessible = (QAccessible::installFactory(segmentedControlFactory), true);
    (void)accessible;
    setObjectName(QStringLiteral("segmentedControl"));
    setFont(Theme::font(15));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_thumb = v.toReal();
        update();
    });
}

void SegmentedControl::setLook(Look look) {
    m_look = look;
    // Halves stretch over the width they are given; otherwise the bar keeps the width of its size
    // hint.
    setSizePolicy(look == Look::Halves ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    update();
}

void SegmentedControl::setFrame(Frame frame, int radius) {
    m_frame = frame;
    m_radius = std::max(0, radius);
    // The frame can change inset(), and with it the size hint.
    updateGeometry();
    update();
}

int SegmentedControl::inset() const {
    // Framed halves fill the bar up to its outline, so they have no margin; everything else keeps
    // 3 pixels around the segments.
    return m_look == Look::Halves && m_frame != Frame::None ? 0 : kInset;
}

void SegmentedControl::setSegments(const QStringList& labels) {
    m_labels = labels;
    // An index still in range is kept, whatever label now stands there; otherwise the first
    // segment is taken.
    if (m_index < 0 || m_index >= m_labels.size())
        m_index = 0;
    // New labels put the thumb in place without a slide; a slide still running would overwrite
    // m_thumb.
    m_slide->stop();
    m_thumb = m_index;
    updateGeometry();
    update();
}

void SegmentedControl::setCurrentIndex(int index) {
    if (index < 0 || index >= m_labels.size() || index == m_index)
        return;
    m_index = index;
    // Sent after m_index has changed, so a client that asks back reads the new selection. The
    // child number is the segment's index, as in parts().
    if (QAccessible::isActive()) {
        QAccessibleEvent selected(this, QAccessible::Selection);
        selected.setChild(index);
        QAccessible::updateAccessibility(&selected);
    }
    m_slide->stop();
    m_slide->setDuration(Timing::scaled(Timing::segmentSlideMs));
    // Starts from where the thumb is now, so a second choice in mid-slide carries on without a
    // jump.
    m_slide->setStartValue(m_thumb);
    m_slide->setEndValue(qreal(index));
    m_slide->start();
}

int SegmentedControl::segmentWidth() const {
    int widest = 0;
    for (const QString& l : m_labels)
        widest = std::max(widest, fontMetrics().horizontalAdvance(l));
    // Every segment is as wide as the longest label needs, so the thumb keeps its size as it
    // slides.
    return widest + kPadding;
}

QSize SegmentedControl::sizeHint() const {
    // A framed bar is as high as its text needs, however large the screen sets it.
    const int height = inset() == 0 ? std::max(kHeight, fontMetrics().height() + 20) : kHeight;
    return {2 * inset() + segmentWidth() * int(m_labels.size()), height};
}

QRect SegmentedControl::segmentRect(int index) const {
    if (index < 0 || index >= m_labels.size())
        return {};
    const int in = inset();
    const int w = (width() - 2 * in) / int(m_labels.size());
    // The last segment takes what the division leaves, so that the halves meet the bar's right end.
    const int right = index + 1 == m_labels.size() ? width() - in : in + (index + 1) * w;
    return {in + index * w, in, right - (in + index * w), height() - 2 * in};
}

int SegmentedControl::segmentAt(const QPoint& pos) const {
    for (int i = 0; i < m_labels.size(); ++i)
        if (segmentRect(i).contains(pos))
            return i;
    return -1;
}

void SegmentedControl::choose(int index) {
    // Choosing the current segment again is not reported, and the range check lets callers pass an
    // index one step off either end.
    if (index < 0 || index >= m_labels.size() || index == m_index)
        return;
    setCurrentIndex(index);
    emit segmentTapped(index);
}

void SegmentedControl::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton ? segmentAt(event->position().toPoint()) : -1;
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent* event) {
    const int at = segmentAt(event->position().toPoint());
    // A press counts only if it is released on the segment where it began. If both missed, both
    // are -1, which choose() refuses.
    if (event->button() == Qt::LeftButton && at == m_pressed)
        choose(at);
    m_pressed = -1;
}

void SegmentedControl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left)
        choose(m_index - 1);
    else if (event->key() == Qt::Key_Right)
        choose(m_index + 1);
    else
        QWidget::keyPressEvent(event);
}

void SegmentedControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_look == Look::Halves && m_frame != Frame::None) {
        paintFramed(p);
        return;
    }
    if (m_look == Look::Halves) {
        if (m_labels.isEmpty())
            return;
        const QRect first = segmentRect(0);
        // m_thumb is fractional during a slide: at 0.5, with segments 100 wide, the thumb stands
        // 50 to the right of the first.
        const QRectF thumb(first.x() + m_thumb * first.width(), first.y(), first.width(), first.height());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(thumb.adjusted(1, 1, -1, -1), 4, 4);
        if (hasFocus())
            Theme::drawFocusRing(p, thumb.adjusted(3, 3, -3, -3), Qt::white, 2);
        // The label colour follows the thumb and not m_index, so from 0 to 1 it switches at 0.5,
        // when the thumb is halfway across.
        const int chosen = qRound(m_thumb);
        for (int i = 0; i < m_labels.size(); ++i) {
            p.setPen(i == chosen ? Qt::white : Qt::black);
            p.drawText(segmentRect(i), Qt::AlignCenter, m_labels[i]);
        }
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 232, 232));
    p.drawRoundedRect(QRectF(rect()), 9, 9);
    if (m_labels.isEmpty())
        return;
    const QRect first = segmentRect(0);
    // The same fractional position as in the other look; here the labels stay black throughout, as
    // the thumb is white.
    const QRectF thumb(first.x() + m_thumb * first.width(), first.y(), first.width(), first.height());
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0, 0, 0, 30), 1));
    p.drawRoundedRect(thumb.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    if (hasFocus()) // a darker one-pixel edge hardly stood out from the grey track
        Theme::drawFocusRing(p, thumb, Qt::black, 7);
    p.setPen(Qt::black);
    for (int i = 0; i < m_labels.size(); ++i)
        p.drawText(segmentRect(i), Qt::AlignCenter, m_labels[i]);
}

void SegmentedControl::setOnDark(bool onDark) {
    // Only paintFramed() reads this; the other ways of drawing ignore it.
    m_onDark = onDark;
    update();
}

void SegmentedControl::paintFramed(QPainter& p) {
    const QColor ink = m_onDark ? Qt::white : Qt::black;
    const QColor chosenText = m_onDark ? Qt::black : Qt::white;
    const QRectF bar = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The radius is held to half the bar's height: 100 asked for on a bar 35 high becomes 17.5,
    // which gives round ends.
    const qreal radius = m_frame == Frame::Border ? std::min<qreal>(m_radius, bar.height() / 2) : 0;
    QPainterPath outline;
    outline.addRoundedRect(bar, radius, radius);
    if (!m_labels.isEmpty()) {
        const qreal w = qreal(width()) / m_labels.size();
        const QRectF thumb(m_thumb * w, 0, w, height());
        p.save();
        // The thumb is a plain rectangle, so the clip cuts its corners to the rounded outline. The
        // restore below lifts the clip again before labels and frame are drawn.
        p.setClipPath(outline);
        p.fillRect(thumb, ink);
        if (hasFocus()) // in the chosen text's colour: a grey ring read as a shade of a white thumb
            Theme::drawFocusRing(p, thumb.adjusted(3, 3, -3, -3), chosenText, std::max<qreal>(0, radius - 4));
        p.restore();
        const int chosen = qRound(m_thumb);
        for (int i = 0; i < m_labels.size(); ++i) {
            p.setPen(i == chosen ? chosenText : ink);
            p.drawText(segmentRect(i), Qt::AlignCenter, m_labels[i]);
        }
    }
    // The frame comes last, so that the thumb does not cover it.
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    if (m_frame == Frame::Border) {
        p.drawPath(outline);
    } else {
        // The half pixel puts each line on the middle of a pixel row, so it stays one sharp row
        // high.
        p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
        p.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
    }
}
