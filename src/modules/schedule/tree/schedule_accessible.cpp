#include "modules/schedule/tree/schedule_accessible.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QScrollBar>

#include "modules/schedule/timeline/timeline_view.h"
#include "modules/schedule/tree/animated_tree_model.h"
#include "modules/schedule/tree/animated_tree_view.h"
#include "modules/schedule/tree/node.h"
#include "ui/look/text_filter.h"

namespace {

class RowPart final : public PaintedPartAccessible {
public:
    RowPart(const ScheduleRowsAccessible* owner, QAbstractScrollArea* view, const Node* node,
            ScheduleRowsAccessible::Part part)
        : PaintedPartAccessible(view)
        , m_owner(owner)
        , m_node(node)
        , m_part(part) {}

    bool isValid() const override { return owner() && row() >= 0; }
    QString text(QAccessible::Text t) const override {
        // Rows are named from the service's texts: a screen reader hears them as drawn.
        return t == QAccessible::Name && isValid()
                   ? TextFilter::named(m_owner->describe().name(row(), m_part), QStringLiteral("Schedule item"))
                   : QString();
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = m_owner->partRect(row(), m_part);
        return QRect(m_owner->view()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return m_part == ScheduleRowsAccessible::Part::Row ? QAccessible::TreeItem : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s = m_owner->describe().state ? m_owner->describe().state(row(), m_part) : s;
        if (m_owner->partRect(row(), m_part).isEmpty())
            s.invisible = s.offscreen = true;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid())
            m_owner->describe().press(row(), m_part);
    }

private:
    int row() const { return owner() ? m_owner->rowOf(m_node) : -1; }
    const ScheduleRowsAccessible* m_owner;
    const Node* m_node;
    ScheduleRowsAccessible::Part m_part;
};

// A view's viewport takes the view's focus for it (it is its focus proxy), but a screen reader is to hear the
// current row, not an unnamed area: the viewport never says it has the focus.
class ViewportAccessible final : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }
};

QAccessibleInterface* scheduleFactory(const QString&, QObject* object) {
    // Asked for before the view has its model (its name is set first), the answer stays for the view's life:
    // the parts follow the model the view holds when they are read.
    if (auto* tree = qobject_cast<AnimatedTreeView*>(object))
        return new ScheduleRowsAccessible(tree, QAccessible::Tree, tree->describeRows());
    if (auto* timeline = qobject_cast<TimelineView*>(object))
        return new ScheduleRowsAccessible(timeline, QAccessible::Table, timeline->describeRows());
    auto* view = object ? qobject_cast<QAbstractScrollArea*>(object->parent()) : nullptr;
    if (view && view->viewport() == object &&
        (qobject_cast<AnimatedTreeView*>(view) || qobject_cast<TimelineView*>(view)))
        return new ViewportAccessible(view->viewport(), QAccessible::Client);
    return nullptr;
}

} // namespace

void installScheduleAccessibility() {
    static const bool installed = (QAccessible::installFactory(&scheduleFactory), true);
    Q_UNUSED(installed);
}

ScheduleRowsAccessible::ScheduleRowsAccessible(QAbstractScrollArea* view, QAccessible::Role role, Describe describe)
    : AccessibleWithParts(view, role,
                          [this] {
                              AccessibleParts parts;
                              parts.count = [this] { return int(shown().size()); };
                              parts.widgets = [this] { return widgetsAfterParts(); };
                              return parts;
                          }())
    , m_describe(std::move(describe)) {}

QAbstractScrollArea* ScheduleRowsAccessible::view() const {
    return static_cast<QAbstractScrollArea*>(widget());
}

int ScheduleRowsAccessible::rowOf(const Node* node) const {
    const AnimatedTreeModel* model = m_describe.model();
    return model ? model->rowOf(node) : -1;
}

QRect ScheduleRowsAccessible::partRect(int row, Part part) const {
    // A view hidden under another page (the set-up form over the schedule) keeps its last places.
    if (!view()->isVisible())
        return {};
    return m_describe.rect(row, part);
}

QList<QWidget*> ScheduleRowsAccessible::widgetsAfterParts() const {
    QList<QWidget*> out;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
        out << qobject_cast<QWidget*>(QAccessibleWidget::child(i)->object());
    for (auto* menu : view()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        if (menu->isVisible())
            out << menu;
    return out;
}

QList<ScheduleRowsAccessible::Key> ScheduleRowsAccessible::shown() const {
    QList<Key> out;
    const AnimatedTreeModel* model = m_describe.model();
    if (!model || !view()->isVisible())
        return out;
    const QRect area = view()->viewport()->rect();
    // Rows above the scrolled-to offset are out of sight in both columns.
    for (int row = model->rowAt(view()->verticalScrollBar()->value()); row < model->rowCount(); ++row) {
        if (model->isSliding(row))
            continue;
        const TreeEntry* e = model->entry(row);
        for (Part part : m_describe.parts(row)) {
            const QRect r = m_describe.rect(row, part);
            if (!r.isEmpty() && r.intersects(area))
                out << Key{e->node, part};
        }
        // Rows below the viewport are out of sight: the walk can stop there.
        const QRect rowRect = m_describe.rect(row, Part::Row);
        if (!rowRect.isEmpty() && rowRect.top() > area.bottom())
            break;
    }
    return out;
}

QAccessibleInterface* ScheduleRowsAccessible::rowPart(const Node* node) const {
    return node && rowOf(node) >= 0 ? partFor(Key{node, Part::Row}) : nullptr;
}

QAccessibleInterface* ScheduleRowsAccessible::partFor(const Key& key) const {
    return keptPart(key.node, int(key.part), [&] { return new RowPart(this, view(), key.node, key.part); });
}

// The parts in sight come first among the children, each known by its node and kind.
QAccessibleInterface* ScheduleRowsAccessible::partChild(int index) const {
    return partFor(shown().at(index));
}

int ScheduleRowsAccessible::partIndexOf(const QAccessibleInterface* child) const {
    const QList<Key> parts = shown();
    for (int i = 0; i < parts.size(); ++i)
        if (child && madePart(parts.at(i).node, int(parts.at(i).part)) == child)
            return i;
    return -1;
}

QAccessibleInterface* ScheduleRowsAccessible::childAt(int x, int y) const {
    const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QList<Key> parts = shown();
    // A folder button lies on its row: the later part wins.
    for (qsizetype i = parts.size() - 1; i >= 0; --i)
        if (partRect(rowOf(parts.at(i).node), parts.at(i).part).contains(local))
            return partFor(parts.at(i));
    return QAccessibleWidget::childAt(x, y);
}
