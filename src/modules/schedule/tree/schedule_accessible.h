#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <functional>

class AnimatedTreeModel;
class Node;
class QAbstractScrollArea;

// Lets the schedule's tree and timeline describe their painted parts (once per program).
void installScheduleAccessibility();

// What assistive technology sees of a view that paints its rows: the rows in sight as parts of their own, each
// named, with a default action. A part's kind says what of a row it stands for.
class ScheduleRowsAccessible final : public QAccessibleWidget {
public:
    enum class Part { Row, Folder, Bar };
    struct Describe {
        // The rows' model now (none before the view has one).
        std::function<const AnimatedTreeModel*()> model;
        // The parts of a row (in order) and, for each, its name, its place on screen (viewport coordinates,
        // empty when not shown) and its press.
        std::function<QList<Part>(int row)> parts;
        std::function<QString(int row, Part part)> name;
        std::function<QRect(int row, Part part)> rect;
        std::function<void(int row, Part part)> press;
        std::function<QAccessible::State(int row, Part part)> state;
    };
    ScheduleRowsAccessible(QAbstractScrollArea* view, QAccessible::Role role, Describe describe);
    ~ScheduleRowsAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // For the parts: where a node's row is now (-1 when gone), and what describes it.
    int rowOf(const Node* node) const;
    // Where a part is on screen (viewport coordinates): empty while it is out of sight or the view is hidden.
    QRect partRect(int row, Part part) const;
    const Describe& describe() const { return m_describe; }
    QAbstractScrollArea* view() const;

private:
    struct Key {
        const Node* node;
        Part part;
        bool operator==(const Key& o) const { return node == o.node && part == o.part; }
    };
    friend size_t qHash(const Key& k, size_t seed) { return qHashMulti(seed, k.node, int(k.part)); }
    QList<Key> shown() const;
    // A menu opened from the view (a popup child of it) is part of it while it shows.
    QList<QWidget*> openMenus() const;
    QAccessibleInterface* partFor(const Key& key) const;

    Describe m_describe;
    mutable QHash<Key, QAccessible::Id> m_parts;
};
