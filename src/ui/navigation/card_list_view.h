#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>

#include "ui/widgets/ahead_work.h"
#include "ui/widgets/pull_gesture.h"

class PagedListBase;
class QAbstractItemModel;

// A scrolling column of cards of differing heights, one per row of a model, that builds a card only while it
// is near the visible band (a card's height is measured once it is built; rows not built yet count with the
// average). Bound to a paged list, it pages too: pulling past the top (wheel or touch) or F5 refreshes, and the
// user scrolling to the end or pulling past it loads the next page.
class CardListView final : public QAbstractScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CardListView)
public:
    using Factory = std::function<QWidget*(int row, QWidget* parent)>;

    explicit CardListView(QWidget* parent = nullptr);

    void setFactory(Factory factory);
    // Follows the model's rows: a reset builds every card again where the list stands, inserted rows are added,
    // changed rows are built again.
    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const { return m_model; }
    // The model and its paging.
    void setPagedList(PagedListBase* list);
    void setSpacing(int spacing);

    int count() const { return static_cast<int>(m_heights.size()); }
    // The card of a row, or null while it is not built.
    QWidget* card(int row) const { return m_cards.value(row); }
    QList<int> builtRows() const;
    // Builds the card of `row` again (its data or its state changed).
    void rebuild(int row);
    void rebuildAll();
    // One row open at a time: builds `closed` and `opened` again (either may be -1) and scrolls the opened card
    // into view, so a card opened low in the list shows what it opened.
    void switchOpen(int closed, int opened);
    void ensureVisible(int row);
    // What a pull past the top does (also F5 on the page).
    void refresh();

signals:
    // Pulled past the top, or F5.
    void refreshRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setRowCount(int count);
    void insertRows(int first, int last);
    void drop(int row);
    int estimate() const;
    int measure(QWidget* card, int width) const;
    int rowTop(int row) const;
    void relayout();
    void layoutPass();
    void buildAhead();
    // The focusable widgets of a card, in the order Tab visits them.
    static QList<QWidget*> focusables(QWidget* card);
    // Where the keyboard focus stands among the cards: its row and its place among that card's stops.
    struct FocusPlace {
        int row = -1;
        int at = -1;
    };
    // The focus's place, taken off the card it is in (that of `onlyRow`, or any), to give back once built anew; none
    // when it is in no such card.
    FocusPlace takeFocus(int onlyRow = -1);
    // Gives the focus back to the same place in the card now built for its row (the first stop if it has fewer; the
    // list itself if there is no card).
    void restoreFocus(FocusPlace place);

    Factory m_factory;
    QPointer<QAbstractItemModel> m_model;
    QPointer<PagedListBase> m_paged;
    QPointer<QObject> m_follower; // reads the gestures that ask for the next page
    QList<int> m_heights;         // measured heights, -1 while not measured
    QHash<int, QWidget*> m_cards;
    QHash<const QWidget*, int> m_measuredAt; // the width each built card was measured at
    int m_spacing = 0;
    bool m_inLayout = false;
    bool m_inSightOnly = false; // rows taken afresh, not painted yet: nothing is built ahead
    int m_pull = 0;             // touch travel past the top
    PullGesture m_wheel;
    bool m_pullRunning = false; // the refresh a pull started has not come back yet
    AheadWork m_ahead{this, [this] { buildAhead(); }};
};
