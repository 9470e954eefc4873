#include "ui/widgets/segmented_control.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

#include "ui/shared/theme.h"
#include "utils/timing.h"

namespace {
constexpr int kHeight = 36;
constexpr int kInset = 3;
constexpr int kPadding = 28;
} // namespace

// One segment as assistive technology sees it: a tab named by its label.
class SegmentAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SegmentAccessible(SegmentedControl* control, int index)
        : m_control(control)
        , m_index(index) {}

    bool isValid() const override { return m_control && m_index < m_control->m_labels.size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_control ? m_control->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_control); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? m_control->m_labels.at(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = m_control->segmentRect(m_index);
        return QRect(m_control->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.focusable = true;
        s.selectable = true;
        s.selected = m_index == m_control->m_index;
        s.focused = s.selected && m_control->hasFocus();
        s.invisible = !m_control->isVisible();
        s.disabled = !m_control->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid() && m_control->isEnabled())
            m_control->choose(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<SegmentedControl> m_control;
    int m_index;
};

namespace {

// The control as a tab list whose children are its segments.
class SegmentedControlAccessible final : public QAccessibleWidget {
public:
    explicit SegmentedControlAccessible(SegmentedControl* control)
        : QAccessibleWidget(control, QAccessible::PageTabList) {}
    ~SegmentedControlAccessible() override {
        for (QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }
    SegmentedControl* control() const { return static_cast<SegmentedControl*>(widget()); }

    int childCount() const override { return static_cast<int>(control()->segments().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (!m_children.contains(index))
            m_children.insert(index, QAccessible::registerAccessibleInterface(new SegmentAccessible(control(), index)));
        return QAccessible::accessibleInterface(m_children.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = m_children.cbegin(); it != m_children.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QStringList labels = control()->segments();
        for (int i = 0; i < labels.size(); ++i)
            if (control()->segmentRect(i).contains(control()->mapFromGlobal(QPoint(x, y))))
                return child(i);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = control()->segments().join(QStringLiteral(", "));
        return s;
    }

private:
    mutable QHash<int, QAccessible::Id> m_children;
};

QAccessibleInterface* segmentedControlFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("SegmentedControl") && object && object->isWidgetType())
        return new SegmentedControlAccessible(static_cast<SegmentedControl*>(object));
    return nullptr;
}

} // namespace

SegmentedControl::SegmentedControl(QWidget* parent)
    : QWidget(parent)
    , m_slide(new QVariantAnimation(this)) {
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

void SegmentedControl::setSegments(const QStringList& labels) {
    m_labels = labels;
    if (m_index < 0 || m_index >= m_labels.size())
        m_index = 0;
    m_slide->stop();
    m_thumb = m_index;
    updateGeometry();
    update();
}

void SegmentedControl::setCurrentIndex(int index) {
    if (index < 0 || index >= m_labels.size() || index == m_index)
        return;
    m_index = index;
    if (QAccessible::isActive()) {
        QAccessibleEvent selected(this, QAccessible::Selection);
        selected.setChild(index);
        QAccessible::updateAccessibility(&selected);
    }
    m_slide->stop();
    m_slide->setDuration(Timing::scaled(Timing::segmentSlideMs));
    m_slide->setStartValue(m_thumb);
    m_slide->setEndValue(qreal(index));
    m_slide->start();
}

int SegmentedControl::segmentWidth() const {
    int widest = 0;
    for (const QString& l : m_labels)
        widest = std::max(widest, fontMetrics().horizontalAdvance(l));
    return widest + kPadding;
}

QSize SegmentedControl::sizeHint() const {
    return {2 * kInset + segmentWidth() * int(m_labels.size()), kHeight};
}

QRect SegmentedControl::segmentRect(int index) const {
    if (index < 0 || index >= m_labels.size())
        return {};
    const int w = (width() - 2 * kInset) / int(m_labels.size());
    return {kInset + index * w, kInset, w, height() - 2 * kInset};
}

int SegmentedControl::segmentAt(const QPoint& pos) const {
    for (int i = 0; i < m_labels.size(); ++i)
        if (segmentRect(i).contains(pos))
            return i;
    return -1;
}

void SegmentedControl::choose(int index) {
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
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 232, 232));
    p.drawRoundedRect(QRectF(rect()), 9, 9);
    if (m_labels.isEmpty())
        return;
    const QRect first = segmentRect(0);
    const QRectF thumb(first.x() + m_thumb * first.width(), first.y(), first.width(), first.height());
    p.setBrush(Qt::white);
    p.setPen(QPen(hasFocus() ? QColor(0, 0, 0, 160) : QColor(0, 0, 0, 30), 1));
    p.drawRoundedRect(thumb.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    p.setPen(Qt::black);
    for (int i = 0; i < m_labels.size(); ++i)
        p.drawText(segmentRect(i), Qt::AlignCenter, m_labels[i]);
}
