#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QRect>
#include <QSize>
#include <functional>
#include <utility>

#include "ui/widgets/ahead_work.h"

// Where equal cells go when they flow left to right and wrap onto further rows.
struct FlowGeometry {
    QSize cell{160, 250};
    int spacing = 16;       // between cells and around them
    bool fillWidth = false; // one column whose cells take the whole width (a list of full-width cards)
    // A responsive grid: as many columns of at least cell.width() as fit between the margins, stretched to fill.
    bool stretch = false;
    int margin = -1;     // around the cells; -1 for `spacing`
    int rowSpacing = -1; // between rows; -1 for `spacing`

    int columns(int width) const;
    int cellWidth(int width) const;
    int contentHeight(int count, int width) const;
    QRect cellRect(int index, int width) const;
    // The cells [first, last) that meet the band of rows between top and bottom.
    std::pair<int, int> range(int count, int width, int top, int bottom) const;
};

// A scrolling wrapping flow of cards that keeps a card only while it is near the visible band, so hundreds
// of entries cost only the cards on screen. With a binder, a card that leaves the band is kept and bound to
// the next entry that comes into view instead of being built anew.
class FlowView final : public QAbstractScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlowView)
public:
    // Builds the card of the entry at `index`.
    using Factory = std::function<QWidget*(int index, QWidget* parent)>;
    // Makes a card built before show the entry at `index`.
    using Binder = std::function<void(QWidget* card, int index)>;

    explicit FlowView(QWidget* parent = nullptr);

    void setGeometrySpec(const FlowGeometry& geometry);
    void setFactory(Factory factory);
    void setBinder(Binder binder);
    // A band above the cells that scrolls with them, as wide as the view (owned by the view).
    void setHeader(QWidget* header);
    // Shows `count` entries from the top; every card is built anew, or rebound when there is a binder.
    void setCount(int count);
    // Shows `count` entries where the first ones stay as they are (a further page appended): the cards built
    // and the scroll position are kept.
    void grow(int count);
    int count() const { return m_count; }
    // The card of an entry, or null while it is not built.
    QWidget* card(int index) const { return m_cards.value(index); }
    QList<int> builtIndexes() const;
    void ensureVisible(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;
    bool viewportEvent(QEvent* event) override;

private:
    void updateScrollBar();
    void relayout();
    // Places the cards of the band; with `ahead`, also builds some of those a band beyond it.
    void place(bool ahead);
    // Deletes the card, or keeps it for the next entry when there is a binder.
    void release(QWidget* card);

    int headerHeight() const;
    FlowGeometry m_geometry;
    QWidget* m_header = nullptr;
    Factory m_factory;
    Binder m_binder;
    int m_count = 0;
    QHash<int, QWidget*> m_cards;
    QList<QWidget*> m_spare; // hidden, waiting to be bound again
    bool m_fresh = false;    // entries taken afresh, not painted yet
    AheadWork m_ahead{this, [this] {
                          if (isVisible())
                              place(true);
                      }};
};
