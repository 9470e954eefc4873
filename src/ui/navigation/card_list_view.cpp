#include "ui/navigation/card_list_view.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>
#include <QScrollEvent>
#include <QScroller>
#include <QSet>
#include <QWheelEvent>
#include <algorithm>

#include "ui/navigation/paged_list.h"

namespace {
constexpr int kDefaultEstimate = 150;
// A pull past the top counts once the wheel has turned this far (three notches) or touch has dragged this far.
constexpr int kWheelPull = 360;
constexpr int kTouchPull = 80;
} // namespace

CardListView::CardListView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_wheel(kWheelPull) {
    setObjectName(QStringLiteral("cardListView"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::NoFocus); // its cards are the stops; their keys (F5) still reach it
    verticalScrollBar()->setSingleStep(40);
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
}

void CardListView::setFactory(Factory factory) {
    m_factory = std::move(factory);
    rebuildAll();
}

void CardListView::setModel(QAbstractItemModel* model) {
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (!model) {
        setRowCount(0);
        return;
    }
    connect(model, &QAbstractItemModel::modelReset, this, [this] { setRowCount(m_model->rowCount()); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { setRowCount(m_model->rowCount()); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { setRowCount(m_model->rowCount()); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        if (!parent.isValid())
            insertRows(first, last);
    });
    connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        for (int row = from.row(); row <= to.row(); ++row)
            rebuild(row);
    });
    setRowCount(model->rowCount());
}

void CardListView::setPagedList(PagedListBase* list) {
    if (m_paged)
        disconnect(m_paged, &PagedListBase::loadingChanged, this, nullptr);
    delete m_follower;
    m_paged = list;
    setModel(list);
    if (!list)
        return;
    connect(list, &PagedListBase::loadingChanged, this, [this](bool loading) {
        if (!loading)
            m_pullRunning = false;
    });
    // Its next page only on the user's gesture: a layout, however short the page, asks for nothing.
    m_follower = list->followScroll(this);
}

void CardListView::setSpacing(int spacing) {
    m_spacing = std::max(0, spacing);
    relayout();
}

QList<int> CardListView::builtRows() const {
    QList<int> rows = m_cards.keys();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CardListView::setRowCount(int count) {
    // Rows taken afresh (a refresh, F5) build every card anew: the keyboard stays on its row, not on Back.
    const FocusPlace focus = takeFocus();
    for (int row : m_cards.keys())
        drop(row);
    // Heights known from before stand in until the new cards are measured, so the list stays where it was.
    m_heights.resize(std::max(0, count), -1);
    // Rows taken afresh build the cards in sight, and those around them once the list has painted: its first rows
    // show that much sooner.
    m_inSightOnly = count > 0;
    relayout();
    if (focus.row >= 0)
        restoreFocus({std::clamp(focus.row, 0, std::max(count - 1, 0)), focus.at});
}

void CardListView::insertRows(int first, int last) {
    const int added = last - first + 1;
    if (added <= 0)
        return;
    QHash<int, QWidget*> moved;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        moved.insert(it.key() >= first ? it.key() + added : it.key(), it.value());
    m_cards = moved;
    m_heights.insert(first, added, -1);
    relayout();
}

void CardListView::drop(int row) {
    QWidget* card = m_cards.take(row);
    if (!card)
        return;
    m_measuredAt.remove(card);
    // The card may be the sender of the event that led here; delete it once that has returned.
    card->hide();
    card->deleteLater();
}

void CardListView::switchOpen(int closed, int opened) {
    rebuild(closed);
    if (opened < 0 || opened == closed)
        return;
    rebuild(opened);
    ensureVisible(opened);
}

void CardListView::rebuild(int row) {
    if (!m_cards.contains(row))
        return;
    const FocusPlace focus = takeFocus(row);
    drop(row);
    relayout();
    if (focus.row >= 0)
        restoreFocus(focus);
}

CardListView::FocusPlace CardListView::takeFocus(int onlyRow) {
    QWidget* focused = window()->focusWidget();
    if (!focused)
        return {};
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        if ((onlyRow < 0 || it.key() == onlyRow) && (it.value() == focused || it.value()->isAncestorOf(focused))) {
            const FocusPlace place{it.key(), static_cast<int>(focusables(it.value()).indexOf(focused))};
            // Off before its card goes: a focused widget that is hidden hands the focus down the window's chain,
            // onto Back, for a moment a screen reader announces.
            focused->clearFocus();
            return place;
        }
    return {};
}

void CardListView::restoreFocus(FocusPlace place) {
    if (place.row < count() && !m_cards.contains(place.row))
        ensureVisible(place.row);
    const QList<QWidget*> list = focusables(m_cards.value(place.row));
    if (place.at >= 0 && place.at < list.size())
        list.at(place.at)->setFocus(Qt::OtherFocusReason);
    else if (!list.isEmpty())
        list.first()->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason); // no card there (the list came back empty): the list, which takes F5 again
}

void CardListView::rebuildAll() {
    for (int row : m_cards.keys())
        drop(row);
    relayout();
}

int CardListView::estimate() const {
    qint64 sum = 0;
    int known = 0;
    for (int h : m_heights)
        if (h >= 0) {
            sum += h;
            ++known;
        }
    return known ? static_cast<int>(sum / known) : kDefaultEstimate;
}

int CardListView::measure(QWidget* card, int width) const {
    int h = card->hasHeightForWidth() ? card->heightForWidth(width) : -1;
    if (h < 0)
        h = card->sizeHint().height();
    return std::max({h, card->minimumHeight(), 1});
}

int CardListView::rowTop(int row) const {
    const int guess = estimate();
    int y = 0;
    for (int r = 0; r < row && r < m_heights.size(); ++r)
        y += (m_heights.at(r) >= 0 ? m_heights.at(r) : guess) + m_spacing;
    return y;
}

void CardListView::relayout() {
    if (m_inLayout)
        return;
    m_inLayout = true;
    // Heights measured in the first pass can move the band that the second one builds.
    layoutPass();
    layoutPass();
    m_inLayout = false;
}

void CardListView::layoutPass() {
    const int width = viewport()->width();
    const int band = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    const int count = this->count();
    int guess = estimate();

    // The row at the top of the view keeps its place while the heights above it become known.
    int top = bar->value();
    int anchor = -1;
    int anchorOffset = 0;
    for (int r = 0, y = 0; r < count; ++r) {
        const int h = m_heights.at(r) >= 0 ? m_heights.at(r) : guess;
        if (y + h + m_spacing > top) {
            anchor = r;
            anchorOffset = top - y;
            break;
        }
        y += h + m_spacing;
    }

    // Only the cards in sight are built here, so no step builds more than the few it scrolls in; those a band
    // around them are built while the list is idle (buildAhead) and kept while they stay within two bands. Rows
    // taken afresh also build what one wheel step brings into sight.
    const int reach = m_inSightOnly ? AheadWork::firstStepReach(this) : 0;
    QSet<int> keep;
    QList<int> tops(count);
    int y = 0;
    for (int r = 0; r < count; ++r) {
        tops[r] = y;
        int h = m_heights.at(r) >= 0 ? m_heights.at(r) : guess;
        if (y + h >= top - reach && y <= top + band + reach) {
            QWidget* card = m_cards.value(r);
            if (!card && m_factory) {
                card = m_factory(r, viewport());
                if (card)
                    m_cards.insert(r, card);
            }
            if (card) {
                // Measured again only at a new width or once a card's size hint changed (a layout request).
                if (m_measuredAt.value(card, -1) != width) {
                    m_heights[r] = measure(card, width);
                    m_measuredAt.insert(card, width);
                }
                h = m_heights.at(r);
                keep.insert(r);
            }
        } else if (y + h >= top - 2 * band && y <= top + 3 * band && m_cards.contains(r)) {
            keep.insert(r); // built ahead while the list was idle
        }
        y += h + m_spacing;
    }
    const int total = count ? y - m_spacing : 0;

    for (int row : m_cards.keys())
        if (!keep.contains(row))
            drop(row);

    bar->setPageStep(band);
    bar->setRange(0, std::max(0, total - band));
    if (anchor >= 0) {
        const int wanted = std::clamp(tops.at(anchor) + anchorOffset, bar->minimum(), bar->maximum());
        if (wanted != bar->value())
            bar->setValue(wanted);
    }
    top = bar->value();
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
        QWidget* card = it.value();
        card->setGeometry(0, tops.at(it.key()) - top, width, m_heights.at(it.key()));
        if (card->isHidden())
            card->show();
    }
}

void CardListView::buildAhead() {
    if (m_inSightOnly || m_inLayout || !m_factory || !isVisible())
        return;
    // After a frame, the cards the next scrolls would build: two bands below those in sight and two above, so a
    // scroll step rarely builds one. A few milliseconds at a time.
    constexpr qint64 budgetNs = 3'000'000;
    QElapsedTimer clock;
    clock.start();
    const int band = viewport()->height();
    const int top = verticalScrollBar()->value();
    const int guess = estimate();
    // Below first, where scrolling mostly goes, then above; each side nearest first.
    QList<int> wanted;
    QList<int> aboveRows;
    for (int r = 0, y = 0; r < count(); ++r) {
        const int h = m_heights.at(r) >= 0 ? m_heights.at(r) : guess;
        if (y > top + 3 * band)
            break;
        if (!m_cards.contains(r)) {
            if (y + h >= top)
                wanted << r;
            else if (y + h >= top - 2 * band)
                aboveRows << r;
        }
        y += h + m_spacing;
    }
    std::reverse(aboveRows.begin(), aboveRows.end());
    wanted << aboveRows;
    bool built = false;
    bool more = false;
    for (int r : std::as_const(wanted)) {
        // At least one card a call: on a slow machine the budget can be spent before the first, and a call that
        // built nothing would not come again until the next paint.
        if (built && clock.nsecsElapsed() > budgetNs) {
            more = true;
            break;
        }
        QWidget* card = m_factory(r, viewport());
        if (!card)
            continue;
        m_cards.insert(r, card);
        m_heights[r] = measure(card, viewport()->width());
        m_measuredAt.insert(card, viewport()->width());
        built = true;
    }
    if (!built)
        return;
    // Places the new cards; the row at the top stays where it is.
    relayout();
    if (more)
        m_ahead.queue();
}

void CardListView::ensureVisible(int row) {
    if (row < 0 || row >= count())
        return;
    relayout();
    QScrollBar* bar = verticalScrollBar();
    const int top = rowTop(row);
    const int h = m_heights.at(row) >= 0 ? m_heights.at(row) : estimate();
    if (top < bar->value())
        bar->setValue(top);
    else if (top + h > bar->value() + viewport()->height())
        bar->setValue(std::min(top, top + h - viewport()->height()));
    relayout();
}

void CardListView::refresh() {
    m_pull = 0;
    if (m_paged) {
        m_paged->pull();
        m_pullRunning = m_paged->isLoading();
    }
    emit refreshRequested();
}

void CardListView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void CardListView::scrollContentsBy(int, int) {
    m_ahead.scrolled();
    relayout();
}

void CardListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        refresh();
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void CardListView::wheelEvent(QWheelEvent* event) {
    const QScrollBar* bar = verticalScrollBar();
    const int dy = event->angleDelta().y();
    const bool atTop = bar->value() == bar->minimum();
    // A refresh may overtake a page on its way, but a pulled refresh is not pulled again while it runs.
    const bool busy = m_pullRunning && m_paged && m_paged->isLoading();
    if (m_wheel.step(event, atTop, false, busy) == PullGesture::Pull::Top)
        refresh();
    if (dy > 0 && atTop) {
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

bool CardListView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Paint) {
        m_inSightOnly = false;
        m_ahead.painted();
    }
    if (event->type() == QEvent::LayoutRequest) {
        // A card's size hint changed.
        m_measuredAt.clear();
        relayout();
        return true;
    }
    if (event->type() == QEvent::Scroll) {
        const auto* scroll = static_cast<QScrollEvent*>(event);
        if (scroll->overshootDistance().y() < -kTouchPull)
            m_pull = kTouchPull;
        if (scroll->scrollState() == QScrollEvent::ScrollFinished && m_pull == kTouchPull)
            refresh();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

QList<QWidget*> CardListView::focusables(QWidget* card) {
    QList<QWidget*> out;
    if (!card)
        return out;
    auto tabbable = [card](QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && (w == card || w->isVisibleTo(card)) &&
               !w->focusProxy();
    };
    if (tabbable(card))
        out << card;
    for (QWidget* w : card->findChildren<QWidget*>())
        if (tabbable(w))
            out << w;
    return out;
}

bool CardListView::focusNextPrevChild(bool next) {
    QWidget* focused = QApplication::focusWidget();
    int current = -1;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        if (it.value() == focused || it.value()->isAncestorOf(focused))
            current = it.key();
    if (current < 0)
        return QAbstractScrollArea::focusNextPrevChild(next);
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const int step = next ? 1 : -1;
    auto focusIn = [this, reason, from = verticalScrollBar()->value()](QWidget* w) {
        w->setFocus(reason);
        // Bring the focused control into sight, and its card into being first.
        QScrollBar* bar = verticalScrollBar();
        const QRect r(w->mapTo(viewport(), QPoint(0, 0)), w->size());
        if (r.top() < 0)
            bar->setValue(bar->value() + r.top());
        else if (r.bottom() > viewport()->height())
            bar->setValue(bar->value() + std::min(r.top(), r.bottom() - viewport()->height()));
        // Tab that scrolled the list to its end is the keyboard's scroll: the next page comes.
        if (m_paged && bar->value() > from && bar->maximum() - bar->value() <= bar->pageStep() / 2)
            m_paged->loadMore();
    };
    const QList<QWidget*> inCard = focusables(m_cards.value(current));
    const int at = static_cast<int>(inCard.indexOf(focused));
    if (at >= 0 && at + step >= 0 && at + step < inCard.size()) {
        focusIn(inCard.at(at + step));
        return true;
    }
    // Tab walks the rows in order, bringing the next one into view (and so into being).
    for (int target = current + step; target >= 0 && target < count(); target += step) {
        ensureVisible(target);
        const QList<QWidget*> list = focusables(m_cards.value(target));
        if (list.isEmpty())
            continue;
        focusIn(next ? list.first() : list.last());
        return true;
    }
    return QAbstractScrollArea::focusNextPrevChild(next);
}
