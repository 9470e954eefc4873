#include "modules/schedule/tree/schedule_accessible.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QScrollBar>

#include "modules/schedule/timeline/timeline_view.h"
#include "modules/schedule/tree/animated_tree_model.h"
#include "modules/schedule/tree/animated_tree_view.h"
#include "modules/schedule/tree/node.h"

namespace {

class RowPart final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowPart(const ScheduleRowsAccessible* owner, QAbstractScrollArea* view, const Node* node,
            ScheduleRowsAccessible::Part part)
        : m_owner(owner)
        , m_view(view)
        , m_node(node)
        , m_part(part) {}

    bool isValid() const override { return m_view && row() >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        return m_owner->describe().name(row(), m_part);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = m_owner->partRect(row(), m_part);
        return QRect(m_view->viewport()->mapToGlobal(r.topLeft()), r.size());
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
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid())
            m_owner->describe().press(row(), m_part);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    int row() const { return m_view ? m_owner->rowOf(m_node) : -1; }
    const ScheduleRowsAccessible* m_owner;
    QPointer<QAbstractScrollArea> m_view;
    const Node* m_node;
    ScheduleRowsAccessible::Part m_part;
};

QAccessibleInterface* scheduleFactory(const QString&, QObject* object) {
    // Asked for before the view has its model (its name is set first), the answer stays for the view's life:
    // the parts follow the model the view holds when they are read.
    if (auto* tree = qobject_cast<AnimatedTreeView*>(object))
        return new ScheduleRowsAccessible(tree, QAccessible::Tree, tree->describeRows());
    if (auto* timeline = qobject_cast<TimelineView*>(object))
        return new ScheduleRowsAccessible(timeline, QAccessible::Table, timeline->describeRows());
    return nullptr;
}

} // namespace

void installScheduleAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&scheduleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

ScheduleRowsAccessible::ScheduleRowsAccessible(QAbstractScrollArea* view, QAccessible::Role role, Describe describe)
    : QAccessibleWidget(view, role)
    , m_describe(std::move(describe)) {}

ScheduleRowsAccessible::~ScheduleRowsAccessible() {
    for (QAccessible::Id id : std::as_const(m_parts))
        QAccessible::deleteAccessibleInterface(id);
}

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

QList<QWidget*> ScheduleRowsAccessible::openMenus() const {
    QList<QWidget*> out;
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

QAccessibleInterface* ScheduleRowsAccessible::partFor(const Key& key) const {
    if (const QAccessible::Id id = m_parts.value(key, 0))
        if (QAccessibleInterface* iface = QAccessible::accessibleInterface(id))
            return iface;
    auto* part = new RowPart(this, view(), key.node, key.part);
    m_parts.insert(key, QAccessible::registerAccessibleInterface(part));
    return part;
}

// The children: the parts in sight, the view's own widgets, then its open menus.
int ScheduleRowsAccessible::childCount() const {
    return int(shown().size()) + QAccessibleWidget::childCount() + int(openMenus().size());
}

QAccessibleInterface* ScheduleRowsAccessible::child(int index) const {
    const QList<Key> parts = shown();
    if (index >= 0 && index < parts.size())
        return partFor(parts.at(index));
    index -= int(parts.size());
    const int own = QAccessibleWidget::childCount();
    if (index < own)
        return QAccessibleWidget::child(index);
    const QList<QWidget*> menus = openMenus();
    index -= own;
    return index < menus.size() ? QAccessible::queryAccessibleInterface(menus.at(index)) : nullptr;
}

int ScheduleRowsAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QList<Key> parts = shown();
    for (int i = 0; i < parts.size(); ++i)
        if (m_parts.value(parts.at(i), 0) && QAccessible::accessibleInterface(m_parts.value(parts.at(i))) == child)
            return i;
    if (const int own = QAccessibleWidget::indexOfChild(child); own >= 0)
        return own + int(parts.size());
    const int menu = child ? int(openMenus().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    return menu < 0 ? -1 : int(parts.size()) + QAccessibleWidget::childCount() + menu;
}

QAccessibleInterface* ScheduleRowsAccessible::childAt(int x, int y) const {
    const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
    QAccessibleInterface* found = nullptr;
    for (const Key& k : shown()) {
        const int row = rowOf(k.node);
        if (partRect(row, k.part).contains(local))
            found = partFor(k); // a folder button lies on its row: the later part wins
    }
    return found ? found : QAccessibleWidget::childAt(x, y);
}
