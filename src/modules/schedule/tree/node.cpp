/*
 * Moves nodes between parents, changing the child list and the parent pointer together; a node
 * taken out is the caller's to delete.
 */
#include "modules/schedule/tree/node.h"

#include <algorithm>

void Node::insertChild(qsizetype index, Node* node) {
    if (!node || node == this)
        return;
    // In [a, b, c], moving a to 2 becomes 1 once a is out, giving [b, a, c].
    if (node->parent == this) {
        const qsizetype at = children.indexOf(node);
        if (at >= 0 && at < index)
            --index;
    }
    if (node->parent)
        node->parent->takeChild(node);
    node->parent = this;
    children.insert(std::clamp<qsizetype>(index, 0, children.size()), node);
}

bool Node::takeChild(Node* node) {
    const qsizetype at = children.indexOf(node);
    if (at < 0)
        return false;
    children.removeAt(at);
    node->parent = nullptr;
    return true;
}
