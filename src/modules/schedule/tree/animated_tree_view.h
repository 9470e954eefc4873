#pragma once

#include <QAbstractItemView>
#include <QColor>
#include <QHash>
#include <QPicture>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>

#include "modules/schedule/tree/animated_tree_model.h"
#include "modules/schedule/tree/schedule_accessible.h"

class IconButton;
class QVariantAnimation;

// The schedule's tree column: a view of the visible rows that paints only those in sight, indented 40 a level
// with connecting lines, a folder button on parents. A tap (or Enter/Space on the current row) reports the row.
// The rows are as wide as the widest needs, from the column's width up to kMaxWidth, and scroll sideways.
class AnimatedTreeView final : public QAbstractItemView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnimatedTreeView)
public:
    static constexpr int kIndent = 40;
    static constexpr int kButtonSize = 40;
    static constexpr int kMaxWidth = 1000;

    explicit AnimatedTreeView(QWidget* parent = nullptr);
    void setTreeModel(AnimatedTreeModel* model);
    AnimatedTreeModel* treeModel() const { return m_model.data(); }

    // The lines' colour from the guide around the tree; without one they are grey.
    void setGuideColor(const std::optional<QColor>& color);
    QColor lineColor() const;

    // The rows' width: what the widest name needs, at least the viewport's, at most kMaxWidth.
    int contentWidth() const;
    // The height the rows show in, and the one the vertical range is made for: with a column scrolling beside
    // this one, both take the smaller, so they share one range.
    int rowsAreaHeight() const { return viewport()->height(); }
    void setSharedRowsHeight(std::function<int()> height);
    void refreshRanges() { updateGeometries(); }

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    // The folder button at the start of a parent's row, in viewport coordinates (empty for a leaf).
    QRect folderRect(int row) const;
    // The coloured circle at the start of a top-level leaf's row (empty for any other row).
    QRect circleRect(int row) const;
    // Where the row's name is drawn: after its leading element, 10 further when the service gave it no children.
    QRect labelRect(int row) const;
    // The row's picture of connecting lines, made once per entry, direction and colour.
    const QPicture& linesPicture(const TreeEntry& entry, int width, int height);
    // The lines of one row: every ancestor level with a later sibling, and the row's own junction.
    // Its rows and folder buttons for assistive technology.
    ScheduleRowsAccessible::Describe describeRows();
    // A tap on row `row`, as the pointer or the keyboard gives it.
    void tapRow(int row);
    // The row menu's button: over the hovered row, or the current one while the tree has the focus.
    IconButton* menuButton() const { return m_menu; }
    // The row the menu button stands on, -1 when it is hidden.
    int menuRow() const;
    // Sets the button's icon (the page draws it).
    void setMenuIcon(const QIcon& icon);

    static void paintConnectingLines(QPainter& p, const TreeEntry& entry, int width, int height, bool rtl,
                                     const QColor& color);

signals:
    void rowTapped(const TreeEntry* entry);
    // The menu of `entry`'s row is asked for; `at` is where it opens, in global coordinates.
    void menuRequested(const TreeEntry* entry, const QPoint& at);
    // rowsAreaHeight() changed.
    void rowsAreaChanged();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return -contentLeft(); }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect&, QItemSelectionModel::SelectionFlags) override {}
    QRegion visualRegionForSelection(const QItemSelection&) const override { return {}; }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Rows are not dragged: a move only tells which row the pointer is over.
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where the rows' left edge stands in the viewport (0 or less) at the sideways scroll.
    int contentLeft() const;
    // Left closes an open parent or goes up to the parent; Right opens a closed parent or goes down to its first
    // child (mirrored right to left).
    void stepAcross(int row, bool opening);
    void moveCurrentTo(int row);
    QFont nameFont() const;
    // From a row's start to its name.
    int leadOf(const TreeEntry& entry) const;
    int nameWidth(const QString& name) const;
    // The widest of rows [from, to): from its start to its name's end and past the menu button.
    int widestRow(int from, int to) const;
    void startSwap(const Node* node);
    // Puts the menu button on the row of `node` (none: hides it).
    void placeMenu(const Node* node);
    // Gives assistive technology's focus to the current row.
    void announceCurrent();
    void openMenu();
    double swapProgress(const Node* node) const;
    // A row's leading circle at `centre`, at `scale` of its size; `open` gives a parent's sign.
    void paintMark(QPainter& p, const QPointF& centre, const QColor& fill, double scale, std::optional<bool> open);

    QPointer<AnimatedTreeModel> m_model;
    std::optional<QColor> m_guide;
    int m_pressedRow = -1;
    struct Lines {
        QPicture picture;
    };
    QHash<const TreeEntry*, Lines> m_lines; // dropped whenever the model's entries are replaced
    bool m_linesRtl = false;
    QColor m_linesColor;
    QHash<const Node*, QVariantAnimation*> m_swaps;
    QHash<QString, QPixmap> m_marks;
    IconButton* m_menu = nullptr;
    const Node* m_menuNode = nullptr; // the row the button stands on follows its node as rows come and go
    std::function<int()> m_sharedRowsHeight;
    int m_widest = 0;
    bool m_widthDirty = true;
    mutable std::array<qreal, 256> m_advances{}; // the name font's advances of Latin-1, filled on first use
    mutable bool m_advancesKnown = false;
};
