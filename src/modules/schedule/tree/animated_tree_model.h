#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>

#include "modules/schedule/tree/tree_controller.h"

class QVariantAnimation;
namespace ws_get_pms_structure {
struct PmsStructure;
}
using ws_get_pms_structure::PmsStructure;

// The visible rows of the schedule tree, as both the tree column and the timeline draw them: the walk's entries,
// and under a parent that slides open or shut, the rows of its sliding subtree (at most kSubtreeLimit). A change
// of expansion inserts or removes one range; a selection changes two rows.
class AnimatedTreeModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnimatedTreeModel)
public:
    enum Role {
        EntryRole = Qt::UserRole + 1, // the TreeEntry* of the row
        LevelRole,
        HasChildrenRole,
        HasNextSiblingRole,
        ExpandedRole,
        SelectedRole,
        HeightRole,
        SlidingRole, // the row belongs to a sliding subtree
    };
    static constexpr int kSubtreeLimit = 50;
    static constexpr int kRowHeight = 50;
    static constexpr int kWideRowHeight = 70; // an item with id "0"

    explicit AnimatedTreeModel(TreeController* controller, QObject* parent = nullptr);
    ~AnimatedTreeModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    TreeController* controller() const { return m_controller; }
    const TreeEntry* entry(int row) const;
    bool isSliding(int row) const;
    // The row of `node`, -1 when it has none.
    int rowOf(const Node* node) const;
    static int baseHeight(const TreeEntry& entry);

    // Where each row is drawn now: its place and the part of it that shows (a sliding row is clipped).
    struct Geometry {
        double top = 0;
        double height = 0;
        double clipTop = 0;
        double clipBottom = 0;
    };
    const QList<Geometry>& geometry() const;
    double totalHeight() const;
    // The first row that shows at or below `y`; rowCount() when none.
    int rowAt(double y) const;
    // The rows of nodes whose subtree slides now.
    int slidingCount() const { return int(m_slides.size()); }

    void setSelectedItem(const PmsStructure* item);
    const PmsStructure* selectedItem() const { return m_selected; }

signals:
    // A slide moved: every row below it changed its place.
    void geometryChanged();

private:
    struct Row {
        EntryPtr entry;
        bool sliding = false;
    };
    void updateFlatTree();
    void startSlide(Node* node, bool expanding);
    void onSlideComplete(Node* node);
    QList<EntryPtr> buildSubtree(const EntryPtr& entry) const;
    void clearSlides();

    TreeController* m_controller;
    QList<Row> m_rows;
    mutable QHash<const Node*, int> m_rowOf;
    mutable bool m_rowOfValid = false;
    QHash<Node*, bool> m_expansionStates;
    QSet<Node*> m_animating;
    QHash<Node*, QVariantAnimation*> m_slides;
    const PmsStructure* m_selected = nullptr;
    mutable QList<Geometry> m_geometry;
    mutable bool m_geometryValid = false;
    mutable double m_total = 0;
};
