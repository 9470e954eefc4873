#pragma once

#include <QList>
#include <optional>

#include "modules/schedule/records/ws_get_pms_structure.h"

class Node;

// The item a row action works on, then its descendants depth-first, each flattened. A tap on a parent of
// thousands of items copies nothing: rows are copied from their items when first read, so the holder calls
// settle() before it changes an item or lets a node go, and what is read stays what a copy at the tap held.
class SubtreeRows {
public:
    // None until first filled.
    bool has_value() const { return m_filled; }
    explicit operator bool() const { return m_filled; }
    void reset();

    // Only `item`'s own record, its dates as they are (placeholders included).
    void startWith(const PmsStructure& item);
    // Appends `nodes` and their descendants, depth first, a placeholder date written as absent.
    void appendSubtrees(const QList<Node*>& nodes);

    qsizetype size() const;
    const DupliacateDataPms& at(qsizetype row) const;
    DupliacateDataPms& operator[](qsizetype row);
    // Every row, each copied from its item now if it was not yet.
    const QList<DupliacateDataPms>& all() const;
    // Copies every row still waiting: its item may change or its node go next.
    void settle() const { (void)all(); }
    bool settled() const { return m_pending.isEmpty() && m_waiting == 0; }

private:
    void walkPending() const;

    bool m_filled = false;
    mutable QList<QList<Node*>> m_pending;   // subtrees not yet walked, in order
    mutable QList<DupliacateDataPms> m_rows; // a row is copied once its source is null
    mutable QList<Node*> m_source;           // the node a row still has to be copied from
    mutable qsizetype m_waiting = 0;         // rows with a source
};
