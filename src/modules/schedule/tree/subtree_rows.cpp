/*
 * Flattens subtrees into records in two lazy stages, so that queueing even a huge tree costs
 * almost nothing. Appended node lists wait in m_pending until a size or row is asked for. The walk
 * then gives each node an empty row and a source pointer, and a row is copied from its node on
 * first read. m_rows and m_source stay the same length, and m_waiting counts the non-null sources.
 */
#include "modules/schedule/tree/subtree_rows.h"

#include "modules/schedule/tree/node.h"

namespace {
void collect(const QList<Node*>& nodes, QList<Node*>& out) {
    for (Node* n : nodes) {
        out << n;
        collect(n->children, out);
    }
}
} // namespace

void SubtreeRows::reset() {
    m_filled = false;
    m_pending.clear();
    m_rows.clear();
    m_source.clear();
    m_waiting = 0;
}

void SubtreeRows::startWith(const PmsStructure& item) {
    reset();
    m_filled = true;
    m_rows << DupliacateDataPms::of(item, true);
    // The null source marks this row as already copied, so at() leaves it alone.
    m_source << nullptr;
}

void SubtreeRows::appendSubtrees(const QList<Node*>& nodes) {
    m_filled = true;
    if (!nodes.isEmpty())
        m_pending << nodes;
}

void SubtreeRows::walkPending() const {
    if (m_pending.isEmpty())
        return;
    QList<Node*> order;
    for (const QList<Node*>& nodes : std::as_const(m_pending))
        collect(nodes, order);
    m_pending.clear();
    m_source.reserve(m_source.size() + order.size());
    m_source.append(order);
    m_rows.resize(m_source.size());
    m_waiting += order.size();
}

qsizetype SubtreeRows::size() const {
    walkPending();
    return m_rows.size();
}

const DupliacateDataPms& SubtreeRows::at(qsizetype row) const {
    walkPending();
    if (Node*& from = m_source[row]) {
        m_rows[row] = DupliacateDataPms::of(*from->data, false);
        from = nullptr;
        --m_waiting;
    }
    return m_rows.at(row);
}

// Reads the row first, so a later read cannot overwrite what the caller writes.
DupliacateDataPms& SubtreeRows::operator[](qsizetype row) {
    (void)at(row);
    return m_rows[row];
}

const QList<DupliacateDataPms>& SubtreeRows::all() const {
    walkPending();
    for (qsizetype i = 0; m_waiting > 0 && i < m_rows.size(); ++i)
        (void)at(i);
    return m_rows;
}
