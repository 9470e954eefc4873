#pragma once

#include <functional>

#include "ui/widgets/accessible_parts.h"

class AnimatedTreeModel;
class Node;
class QAbstractScrollArea;

// Lets the schedule's tree and timeline describe their painted parts (once per program).
void installScheduleAccessibility();

// What assistive technology sees of a view that paints its rows: the rows in sight as parts of their own, each
// named, with a default action. A part's kind says what of a row it stands for.
class ScheduleRowsAccessible final : public AccessibleWithParts {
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

    QAccessibleInterface* childAt(int x, int y) const override;

    // For the parts: where a node's row is now (-1 when gone), and what describes it.
    int rowOf(const Node* node) const;
    // Where a part is on screen (viewport coordinates): empty while it is out of sight or the view is hidden.
    QRect partRect(int row, Part part) const;
    const Describe& describe() const { return m_describe; }
    // The part that stands for a node's row (null while it is not listed).
    QAccessibleInterface* rowPart(const Node* node) const;
    QAbstractScrollArea* view() const;

private:
    struct Key {
        const Node* node;
        Part part;
    };
    QList<Key> shown() const;
    // After the parts: the view's own widgets, then a menu opened from it (a popup child of it) while it shows.
    QList<QWidget*> widgetsAfterParts() const;
    QAccessibleInterface* partFor(const Key& key) const;
    QAccessibleInterface* partChild(int index) const override;
    int partIndexOf(const QAccessibleInterface* child) const override;

    Describe m_describe;
};
