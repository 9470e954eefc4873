#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

class Node;

// One row of the flattened tree: a snapshot made by a walk.
struct TreeEntry {
    std::shared_ptr<TreeEntry> parent; // none at the top level
    Node* node = nullptr;
    int level = 0;
    bool isExpanded = false;
    bool hasChildren = false;
    bool hasNextSibling = true;
};
using EntryPtr = std::shared_ptr<TreeEntry>;

// Which nodes of the schedule tree are open, and the walk that turns the tree into rows. Tells its listeners
// through changed().
class TreeController final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TreeController)
public:
    using Children = std::function<const QList<Node*>&(Node*)>;
    using Parent = std::function<Node*(Node*)>;
    using Visit = std::function<void(const EntryPtr&)>;
    using Condition = std::function<bool(const TreeEntry&)>;

    TreeController(Children childrenProvider, QList<Node*> roots = {}, QObject* parent = nullptr);

    const QList<Node*>& roots() const { return m_roots; }
    // Stores and notifies when the sequence differs from the current one.
    void setRoots(const QList<Node*>& roots);
    // A fresh tree from the service: the old nodes' states are dropped with them (an address may come back).
    // With `expanded`, every node of it starts open; listeners are told once.
    void replaceTree(const QList<Node*>& roots, bool expanded = false);
    Children childrenProvider;
    Parent parentProvider;

    bool getExpansionState(Node* node) const { return m_expandedNodes && m_expandedNodes->contains(node); }
    void setExpansionState(Node* node, bool expanded);
    bool toggleExpansion(Node* node);
    void expand(Node* node);
    void expandAll() { expandCascading(m_roots); }
    void expandCascading(const QList<Node*>& nodes);
    void collapseAll() { collapseCascading(m_roots); }
    void collapseCascading(const QList<Node*>& nodes);
    bool checkNodeHasAncestor(Node* node, Node* potentialAncestor) const;
    void dispose();

    static bool defaultDescendCondition(const TreeEntry& entry) { return entry.isExpanded; }
    // Pre-order walk of the visible rows; with `rootEntry`, of the rows under it.
    void depthFirstTraversal(const Visit& visit, const Condition& descendCondition = {},
                             const EntryPtr& rootEntry = {}) const;

signals:
    void changed();
    // Sent by replaceTree before it notifies: every node seen before is gone.
    void treeReplaced();

private:
    void applyCascading(const QList<Node*>& nodes, bool expanded);
    void createTreeEntriesRecursively(const EntryPtr& parent, const QList<Node*>& nodes, int level, const Visit& visit,
                                      const Condition& descend) const;

    QList<Node*> m_roots;
    std::optional<QSet<Node*>> m_expandedNodes;
};
