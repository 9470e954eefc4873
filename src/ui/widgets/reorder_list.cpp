/*
 * Keeps a vertical layout and two parallel lists, the items and their grips, in one order. The
 * items need no drag code of their own: addItem() installs the list as an event filter on an item
 * and its parts, and eventFilter() turns Alt with an arrow key, or a drag on a grip, into a call
 * of move(). During a drag the items stay where they are and only a marker line follows the
 * pointer. move() changes the order and then emits moved().
 */
#include "ui/widgets/reorder_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

ReorderList::ReorderList(QWidget* parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this)) {
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(10);
}

void ReorderList::clear() {
    // Items deleted elsewhere have left a null pointer here and are skipped.
    for (const QPointer<QWidget>& item : std::as_const(m_items))
        if (item) {
            m_column->removeWidget(item);
            item->hide();
            // Out of the tree at once: the item may hold the sender of the signal that cleared the list.
            item->setParent(nullptr);
            item->deleteLater();
        }
    m_items.clear();
    m_grips.clear();
    // A drag under way ends as well, since its index pointed into the lists just emptied.
    m_dragFrom = -1;
    m_dragging = false;
    m_dropLineY = -1;
}

void ReorderList::addItem(QWidget* item, QWidget* grip) {
    m_items << item;
    m_grips << grip;
    m_column->addWidget(item);
    // The keys are watched on everything inside the item, whichever part of it has the focus.
    item->installEventFilter(this);
    // Only the parts that exist now are watched, so an item should be complete before it is added.
    for (QWidget* w : item->findChildren<QWidget*>())
        w->installEventFilter(this);
    if (grip) {
        // Installing the same filter again does not double it, so a grip already covered as a part
        // of the item still reports each event once.
        grip->installEventFilter(this);
        grip->setCursor(Qt::OpenHandCursor);
    }
}

QWidget* ReorderList::item(int index) const {
    return index >= 0 && index < m_items.size() ? m_items[index].data() : nullptr;
}

QWidget* ReorderList::makeGrip(QWidget* parent) {
    auto* grip = new QLabel(parent);
    grip->setObjectName(QStringLiteral("reorderGrip"));
    grip->setToolTip(tr("Drag to move; Alt+Up or Alt+Down with the keyboard"));
    // The pixmap holds twice the pixels at a device pixel ratio of 2, so it stays sharp on dense
    // screens while the painting below uses 20 x 28 coordinates.
    QPixmap dots(QSize(20, 28) * 2);
    dots.setDevicePixelRatio(2);
    dots.fill(Qt::transparent);
    QPainter p(&dots);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            p.drawEllipse(QPointF(6 + col * 8, 6 + row * 8), 2.2, 2.2);
    // The painter has to let go of the pixmap before the label takes it.
    p.end();
    grip->setPixmap(dots);
    grip->setFixedSize(20, 28);
    return grip;
}

int ReorderList::itemHolding(const QWidget* widget) const {
    // Walks up from the widget until it meets an item, so a key pressed in a deeply nested field
    // still finds its row; a null widget or one outside the items gives -1.
    for (; widget; widget = widget->parentWidget())
        for (int i = 0; i < m_items.size(); ++i)
            if (m_items[i] == widget)
                return i;
    return -1;
}

// Where the dragged item lands when dropped at `y`: after every other item whose middle lies above y.
int ReorderList::targetFor(int y) const {
    int to = 0;
    for (int i = 0; i < m_items.size(); ++i)
        if (i != m_dragFrom && m_items[i] && m_items[i]->geometry().center().y() < y)
            ++to;
    return to;
}

bool ReorderList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int step = key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1 : 0;
        if (step != 0 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
            const int from = itemHolding(qobject_cast<QWidget*>(watched));
            if (from >= 0) {
                // The key is consumed even where move() refuses the step, as with Alt+Up on the
                // first item, so it does not also act on the focused widget.
                move(from, from + step);
                return true;
            }
        }
    }
    // A grip has the same index as its item, so this number can serve as the item to drag.
    const int grip = static_cast<int>(m_grips.indexOf(qobject_cast<QWidget*>(watched)));
    if (grip < 0)
        return QWidget::eventFilter(watched, event);
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton)
            break;
        m_dragFrom = grip;
        // Positions are mapped from the grip to the list, the coordinates in which the item
        // geometries are given.
        m_pressAt = w->mapTo(this, e->position().toPoint());
        m_dragging = false;
        return true;
    }
    case QEvent::MouseMove: {
        if (m_dragFrom < 0)
            break;
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint at = w->mapTo(this, e->position().toPoint());
        // Below the platform's drag distance a press stays a press, so a slightly shaky click
        // moves nothing.
        if (!m_dragging && (at - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
            m_dragging = true;
            w->setCursor(Qt::ClosedHandCursor);
        }
        if (m_dragging) {
            const int to = targetFor(at.y());
            // The line sits in the gap the item would fill.
            int line = 0;
            int seen = 0;
            // Counts the items other than the dragged one until the target is reached. With items
            // 40 high at 0, 50 and 100, dragging the first to y = 80 gives target 1: the second
            // item is passed, and the line lands at 100 - 5 = 95, above the third. If the target
            // lies past them all, the line stays below the last one.
            for (int i = 0; i < m_items.size(); ++i) {
                if (i == m_dragFrom || !m_items[i])
                    continue;
                if (seen == to) {
                    line = m_items[i]->geometry().top() - m_column->spacing() / 2;
                    break;
                }
                ++seen;
                line = m_items[i]->geometry().bottom() + m_column->spacing() / 2;
            }
            m_dropLineY = line;
            update();
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (m_dragFrom < 0)
            break;
        auto* e = static_cast<QMouseEvent*>(event);
        const int from = m_dragFrom;
        const bool dragged = m_dragging;
        m_dragFrom = -1;
        m_dragging = false;
        m_dropLineY = -1;
        w->setCursor(Qt::OpenHandCursor);
        update();
        if (dragged)
            move(from, targetFor(w->mapTo(this, e->position().toPoint()).y()));
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ReorderList::paintEvent(QPaintEvent*) {
    if (m_dropLineY < 0)
        return;
    QPainter p(this);
    // Children are painted over their parent, so the line can show only where no item covers it; 3
    // pixels fit in the spacing of 10.
    p.fillRect(QRect(0, m_dropLineY - 1, width(), 3), Qt::black);
}

void ReorderList::move(int from, int to) {
    if (from < 0 || from >= m_items.size() || to < 0 || to >= m_items.size() || from == to)
        return;
    QWidget* item = m_items[from];
    // Here `to` is the index after removal: moving 0 to 2 in A, B, C gives B, C, A. The layout
    // below follows the same rule, and all three must change together before the signal goes out.
    m_items.move(from, to);
    m_grips.move(from, to);
    m_column->removeWidget(item);
    m_column->insertWidget(to, item);
    emit moved(from, to);
}
