/*
 * Turns the controller's tree into one flat list of rows and tells views which rows came, went or
 * moved. A change in the controller runs updateFlatTree: it walks the tree, compares each node's
 * expansion with the last walk, starts a slide where it turned, and replaces the range of rows
 * that differs. While a slide runs, its ticks only drop the cached geometry and emit
 * geometryChanged; its end runs updateFlatTree again, now with the plain rows. The row index and
 * the geometry are made when asked for, so whatever changes m_rows has to mark both invalid before
 * views are told.
 */
#include "modules/schedule/tree/animated_tree_model.h"

#include <QVariantAnimation>
#include <algorithm>

#include "core/timing.h"
#include "modules/schedule/tree/node.h"
#include "ui/look/text_filter.h"

namespace {
constexpr int kSlideMs = 300;
}

AnimatedTreeModel::AnimatedTreeModel(TreeController* controller, QObject* parent)
    : QAbstractListModel(parent)
    , m_controller(controller) {
    connect(controller, &TreeController::changed, this, &AnimatedTreeModel::updateFlatTree);
    // This only empties the model; rows come back with the next updateFlatTree. With the states
    // cleared, no node of the new tree counts as turned, so it appears without slides.
    connect(controller, &TreeController::treeReplaced, this, [this] {
        // New nodes may stand at old addresses: nothing known of the old ones may carry over.
        clearSlides();
        m_expansionStates.clear();
        if (!m_rows.isEmpty()) {
            beginRemoveRows({}, 0, int(m_rows.size()) - 1);
            m_rows.clear();
            // Dropped before endRemoveRows, which emits rowsRemoved: slots ask for geometry at
            // once.
            m_rowOfValid = false;
            m_geometryValid = false;
            endRemoveRows();
        }
    });
    updateFlatTree();
}

AnimatedTreeModel::~AnimatedTreeModel() {
    clearSlides();
}

void AnimatedTreeModel::clearSlides() {
    for (QVariantAnimation* a : std::as_const(m_slides)) {
        // Cut off before stopping, so nothing from a dying slide can reach onSlideComplete.
        a->disconnect(this);
        a->stop();
        delete a;
    }
    m_slides.clear();
    m_animating.clear();
}

int AnimatedTreeModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

const TreeEntry* AnimatedTreeModel::entry(int row) const {
    // Borrowed from the row: a rebuild replaces the entries, so anything kept for later should be
    // the node, as rowOf takes it.
    return row >= 0 && row < m_rows.size() ? m_rows[row].entry.get() : nullptr;
}

bool AnimatedTreeModel::isSliding(int row) const {
    return row >= 0 && row < m_rows.size() && m_rows[row].sliding;
}

int AnimatedTreeModel::rowOf(const Node* node) const {
    // Made when asked: a walk of thousands of rows need not index them all.
    if (!m_rowOfValid) {
        m_rowOf.clear();
        m_rowOf.reserve(m_rows.size());
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            m_rowOf.insert(m_rows[i].entry->node, int(i));
        m_rowOfValid = true;
    }
    return m_rowOf.value(node, -1);
}

int AnimatedTreeModel::baseHeight(const TreeEntry& entry) {
    const bool wide = entry.node && entry.node->data && entry.node->data->mst_pms_id == QLatin1String("0");
    return wide ? kWideRowHeight : kRowHeight;
}

QVariant AnimatedTreeModel::data(const QModelIndex& index, int role) const {
    const TreeEntry* e = entry(index.row());
    if (!e || index.column() != 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return e->node->data ? e->node->data->pms_category_name.value_or(QString()) : QString();
    case Qt::AccessibleTextRole:
        return TextFilter::named(e->node->data ? e->node->data->pms_category_name.value_or(QString()) : QString(),
                                 tr("Schedule item"));
    case Qt::AccessibleDescriptionRole:
        return e->hasChildren ? (e->isExpanded ? tr("expanded") : tr("collapsed")) : QString();
    case EntryRole:
        return QVariant::fromValue(quintptr(e));
    case LevelRole:
        return e->level;
    case HasChildrenRole:
        return e->hasChildren;
    case HasNextSiblingRole:
        return e->hasNextSibling;
    case ExpandedRole:
        return e->isExpanded;
    case SelectedRole:
        return m_selected && e->node->data.get() == m_selected;
    case HeightRole:
        return baseHeight(*e);
    case SlidingRole:
        return m_rows[index.row()].sliding;
    default:
        return {};
    }
}

QList<EntryPtr> AnimatedTreeModel::buildSubtree(const EntryPtr& entry) const {
    QList<EntryPtr> out;
    // Once the sliding row is full the walk goes no deeper: a subtree of thousands makes a few dozen entries.
    m_controller->depthFirstTraversal(
        [&out](const EntryPtr& e) {
            // Refusing to go deeper still leaves siblings to visit, so the size is tested here as
            // well.
            if (out.size() < kSubtreeLimit)
                out << e;
        },
        [&out](const TreeEntry& e) { return e.isExpanded && out.size() < kSubtreeLimit; }, entry);
    return out;
}

void AnimatedTreeModel::updateFlatTree() {
    const QHash<Node*, bool> old = m_expansionStates;
    QHash<Node*, bool> states;
    states.reserve(old.size());
    // Made in one pass: a sliding node's subtree rows follow its own row straight away.
    QList<Row> rows;
    rows.reserve(m_rows.size() + qsizetype(m_animating.size()) * kSubtreeLimit);
    QList<std::pair<Node*, bool>> changed;
    m_controller->depthFirstTraversal(
        [&](const EntryPtr& e) {
            states.insert(e->node, e->isExpanded);
            const auto was = old.constFind(e->node);
            // Only a node known from the last walk can turn; one seen for the first time shows in
            // its state without a slide.
            if (was != old.constEnd() && *was != e->isExpanded) {
                m_animating.insert(e->node);
                changed << std::pair{e->node, e->isExpanded};
            }
            rows << Row{e, false};
            // A sliding node's rows come from buildSubtree and the walk does not enter it, or they
            // would be listed twice. Nodes inside it stay out of states, so they count as new when
            // the slide ends.
            if (m_animating.contains(e->node))
                for (const EntryPtr& s : buildSubtree(e))
                    rows << Row{s, true};
        },
        [this](const TreeEntry& e) { return !m_animating.contains(e.node) && e.isExpanded; });
    m_expansionStates = std::move(states);

    // Slides start (or turn round) once the rows they move are known.
    for (const auto& [node, expanding] : std::as_const(changed))
        startSlide(node, expanding);
    // Animating nodes that left the walk (a parent above them closed) stop.
    for (auto it = m_slides.begin(); it != m_slides.end();) {
        if (!m_expansionStates.contains(it.key())) {
            m_animating.remove(it.key());
            it.value()->disconnect(this);
            it.value()->deleteLater();
            it = m_slides.erase(it);
        } else {
            ++it;
        }
    }

    // The rows that differ lie between a common head and a common tail: replace just that range.
    const qsizetype oldN = m_rows.size(), newN = rows.size();
    // Old A B C D against new A B X Y C D gives a head of 2 and a tail of 2: nothing to remove,
    // two rows to insert at 2.
    qsizetype head = 0;
    while (head < oldN && head < newN && m_rows[head].entry->node == rows[head].entry->node)
        ++head;
    qsizetype tail = 0;
    while (tail < oldN - head && tail < newN - head &&
           m_rows[oldN - 1 - tail].entry->node == rows[newN - 1 - tail].entry->node)
        ++tail;
    const qsizetype oldMid = oldN - head - tail, newMid = newN - head - tail;
    auto invalidate = [this] {
        m_rowOfValid = false;
        m_geometryValid = false;
    };
    // After the removal m_rows is head plus tail, so the count views see between the two signals
    // matches what they were told.
    if (oldMid > 0) {
        beginRemoveRows({}, int(head), int(head + oldMid - 1));
        m_rows.remove(head, oldMid);
        invalidate();
        endRemoveRows();
    }
    // The kept rows take the new snapshots too (their facts may differ).
    if (newMid > 0) {
        beginInsertRows({}, int(head), int(head + newMid - 1));
        m_rows = std::move(rows);
        invalidate();
        endInsertRows();
    } else {
        m_rows = std::move(rows);
        invalidate();
    }
    // Without roles this means anything may have changed: rows whose node stayed hold new entries
    // now.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
    emit geometryChanged();
}

void AnimatedTreeModel::startSlide(Node* node, bool expanding) {
    QVariantAnimation*& a = m_slides[node];
    if (!a) {
        a = new QVariantAnimation(this);
        a->setDuration(Timing::scaled(kSlideMs));
        a->setEasingCurve(QEasingCurve::Linear);
        a->setStartValue(0.0);
        a->setEndValue(1.0);
        // A closing slide begins at full height. The signals are connected afterwards, so this
        // jump tells nobody.
        a->setCurrentTime(expanding ? 0 : a->duration());
        connect(a, &QVariantAnimation::valueChanged, this, [this] {
            m_geometryValid = false;
            emit geometryChanged();
        });
        connect(a, &QAbstractAnimation::finished, this, [this, node] { onSlideComplete(node); });
    }
    // A turn runs back from where the slide stands.
    const int at = a->currentTime();
    a->stop();
    a->setDirection(expanding ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    a->start();
    a->setCurrentTime(at);
}

// Called from the animation's own finished signal, hence deleteLater. The node leaves m_animating
// before the rebuild, or the walk would list its sliding rows again.
void AnimatedTreeModel::onSlideComplete(Node* node) {
    if (QVariantAnimation* a = m_slides.take(node))
        a->deleteLater();
    m_animating.remove(node);
    updateFlatTree();
}

const QList<AnimatedTreeModel::Geometry>& AnimatedTreeModel::geometry() const {
    if (m_geometryValid)
        return m_geometry;
    m_geometry.resize(m_rows.size());
    double y = 0;
    qsizetype i = 0;
    while (i < m_rows.size()) {
        if (!m_rows[i].sliding) {
            const double h = baseHeight(*m_rows[i].entry);
            m_geometry[i] = {y, h, y, y + h};
            y += h;
            ++i;
            continue;
        }
        // A sliding block: as high as its share of its rows, showing their middle.
        const Node* owner = i > 0 ? m_rows[i - 1].entry->node : nullptr;
        qsizetype j = i;
        double full = 0;
        while (j < m_rows.size() && m_rows[j].sliding) {
            full += baseHeight(*m_rows[j].entry);
            ++j;
        }
        // The block's owner is the row before it, where updateFlatTree put it. Without an
        // animation the block shows in full.
        const QVariantAnimation* a = m_slides.value(const_cast<Node*>(owner), nullptr);
        const double v = a ? std::clamp(a->currentValue().toDouble(), 0.0, 1.0) : 1.0;
        const double shown = v * full;
        // The rows sit centred in the shown part. Three rows of 50 at v 0.4 show 60 of 150,
        // shifted by -45: from y 100 the tops are 55, 105 and 155, clipped to 100-105, 105-155 and
        // 155-160.
        const double shift = (shown - full) / 2;
        double off = 0;
        for (qsizetype k = i; k < j; ++k) {
            const double h = baseHeight(*m_rows[k].entry);
            const double top = y + shift + off;
            m_geometry[k] = {top, h, std::max(top, y), std::min(top + h, y + shown)};
            off += h;
        }
        y += shown;
        i = j;
    }
    m_total = y;
    m_geometryValid = true;
    return m_geometry;
}

double AnimatedTreeModel::totalHeight() const {
    geometry();
    return m_total;
}

int AnimatedTreeModel::rowAt(double y) const {
    // A y on a row's bottom edge belongs to the next row: with rows of 50, y 50 gives row 1.
    const QList<Geometry>& g = geometry();
    const auto it =
        std::upper_bound(g.begin(), g.end(), y, [](double v, const Geometry& row) { return v < row.clipBottom; });
    return int(it - g.begin());
}

void AnimatedTreeModel::setSelectedItem(const PmsStructure* item) {
    if (item == m_selected)
        return;
    auto rowOfItem = [this](const PmsStructure* p) {
        if (!p)
            return -1;
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].entry->node->data.get() == p)
                return int(i);
        return -1;
    };
    const int before = rowOfItem(m_selected);
    m_selected = item;
    const int after = rowOfItem(item);
    // Naming SelectedRole alone lets the tree view keep its measured widths and pictures; only the
    // old and the new row are told, when listed.
    for (int r : {before, after})
        if (r >= 0)
            emit dataChanged(index(r), index(r), {SelectedRole});
}
