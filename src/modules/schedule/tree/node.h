#pragma once

#include <QList>
#include <QtAlgorithms>
#include <memory>

#include "modules/schedule/records/ws_get_pms_structure.h"

// One node of the schedule tree. A node owns its children; `data` is the very item object of the reply.
class Node final {
public:
    Node() = default;
    explicit Node(PmsPtr item, Node* parent = nullptr)
        : data(std::move(item))
        , parent(parent) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    QList<Node*> children;
    PmsPtr data; // none only for the invisible root
    Node* parent = nullptr;

    ~Node() { qDeleteAll(children); }

    // Makes `node` a child at `index` (after taking it from its old parent; moving down counts the gap).
    void insertChild(qsizetype index, Node* node);
    void appendChild(Node* node) { insertChild(children.size(), node); }
    // Takes `node` out of the children without deleting it; false when it is not one of them.
    bool takeChild(Node* node);
    // The position among the parent's children, -1 without a parent.
    qsizetype index() const { return parent ? parent->children.indexOf(this) : -1; }
    bool isLeaf() const { return children.isEmpty(); }
};
