/*
 * Keeps the set of open nodes and walks the tree into row entries, taking children and parents
 * from two replaceable provider functions. The public operations change the set through
 * setExpansionState or applyCascading, which are silent, and then emit changed() once for the
 * whole operation. The set is keyed by node address, so it has to be emptied when the nodes are
 * replaced. A walk reads the set but never alters it.
 */
#include "modules/schedule/tree/tree_controller.h"

#include "modules/schedule/tree/node.h"

TreeController::TreeController(Children childrenProvider, QList<Node*> roots, QObject* parent)
    : QObject(parent)
    , childrenProvider(std::move(childrenProvider))
    , parentProvider([](Node*) -> Node* { return nullptr; })
    , m_roots(std::move(roots)) {}

void TreeController::setRoots(const QList<Node*>& roots) {
    if (roots == m_roots)
        return;
    m_roots = roots;
    emit changed();
}

// The states go first, then treeReplaced() is sent while m_roots still holds the old list, and
// changed() comes last, when roots and states are both new.
void TreeController::replaceTree(const QList<Node*>& roots, bool expanded) {
    if (m_expandedNodes)
        m_expandedNodes->clear();
    emit treeReplaced();
    // New nodes at old addresses are still a new tree: it is stored and told whatever it equals.
    m_roots = roots;
    if (expanded)
        applyCascading(m_roots, true);
    emit changed();
}

// Emits nothing: a caller that uses it directly has to see to its own refresh.
void TreeController::setExpansionState(Node* node, bool expanded) {
    if (expanded) {
        if (!m_expandedNodes)
            m_expandedNodes.emplace();
        m_expandedNodes->insert(node);
    } else if (m_expandedNodes) {
        m_expandedNodes->remove(node);
    }
}

bool TreeController::toggleExpansion(Node* node) {
    const bool now = !getExpansionState(node);
    setExpansionState(node, now);
    emit changed();
    return now;
}

void TreeController::expand(Node* node) {
    if (getExpansionState(node))
        return;
    setExpansionState(node, true);
    emit changed();
}

// Goes down through closed nodes too, so a node deep under a closed parent also gets the new
// state.
void TreeController::applyCascading(const QList<Node*>& nodes, bool expanded) {
    for (Node* n : nodes) {
        setExpansionState(n, expanded);
        applyCascading(childrenProvider(n), expanded);
    }
}

void TreeController::expandCascading(const QList<Node*>& nodes) {
    if (nodes.isEmpty())
        return;
    applyCascading(nodes, true);
    emit changed();
}

void TreeController::collapseCascading(const QList<Node*>& nodes) {
    if (nodes.isEmpty())
        return;
    applyCascading(nodes, false);
    emit changed();
}

bool TreeController::checkNodeHasAncestor(Node* node, Node* potentialAncestor) const {
    if (node == potentialAncestor)
        return true;
    // With the default parentProvider, which returns null, this loop ends at once and only the
    // node itself counts as its ancestor.
    for (Node* up = parentProvider(node); up; up = parentProvider(up))
        if (up == potentialAncestor)
            return true;
    return false;
}

void TreeController::dispose() {
    m_roots.clear();
    m_expandedNodes.reset();
    // Only listeners of changed() are cut off; connections to treeReplaced() stay.
    disconnect(this, &TreeController::changed, nullptr, nullptr);
}

void TreeController::depthFirstTraversal(const Visit& visit, const Condition& descendCondition,
                                         const EntryPtr& rootEntry) const {
    const Condition& descend = descendCondition ? descendCondition : Condition(&defaultDescendCondition);
    if (rootEntry)
        createTreeEntriesRecursively(rootEntry, childrenProvider(rootEntry->node), rootEntry->level + 1, visit,
                                     descend);
    else
        createTreeEntriesRecursively({}, m_roots, 0, visit, descend);
}

void TreeController::createTreeEntriesRecursively(const EntryPtr& parent, const QList<Node*>& nodes, int level,
                                                  const Visit& visit, const Condition& descend) const {
    EntryPtr last;
    for (Node* node : nodes) {
        const QList<Node*>& children = childrenProvider(node);
        auto entry = std::make_shared<TreeEntry>();
        entry->parent = parent;
        entry->node = node;
        entry->level = level;
        entry->isExpanded = getExpansionState(node);
        entry->hasChildren = !children.isEmpty();
        // The visitor gets the entry before its siblings are known, so hasNextSibling is still
        // true here. The last entry of a level is corrected after the loop, which reaches visitors
        // that kept the shared pointer.
        visit(entry);
        if (entry->hasChildren && descend(*entry))
            createTreeEntriesRecursively(entry, children, level + 1, visit, descend);
        last = entry;
    }
    if (last)
        last->hasNextSibling = false;
}
