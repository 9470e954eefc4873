#include "ui/widgets/flow_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QScroller>
#include <algorithm>

#include "ui/widgets/focus_order.h"

namespace {
int marginOf(const FlowGeometry& g) {
    return g.margin < 0 ? g.spacing : g.margin;
}
int rowGapOf(const FlowGeometry& g) {
    return g.rowSpacing < 0 ? g.spacing : g.rowSpacing;
}
} // namespace

int FlowGeometry::columns(int width) const {
    if (fillWidth)
        return 1;
    const int step = cell.width() + spacing;
    if (stretch)
        return std::max(1, (width - 2 * marginOf(*this) + spacing) / std::max(1, step));
    return std::max(1, (width - spacing) / std::max(1, step));
}

int FlowGeometry::cellWidth(int width) const {
    if (fillWidth)
        return std::max(0, width - 2 * spacing);
    if (stretch) {
        const int n = columns(width);
        return std::max(0, (width - spacing * (n - 1) - 2 * marginOf(*this)) / n);
    }
    return cell.width();
}

int FlowGeometry::contentHeight(int count, int width) const {
    if (count <= 0)
        return 0;
    const int rows = (count + columns(width) - 1) / columns(width);
    return 2 * marginOf(*this) + rows * cell.height() + (rows - 1) * rowGapOf(*this);
}

QRect FlowGeometry::cellRect(int index, int width) const {
    const int cols = columns(width);
    const int row = index / cols;
    const int col = index % cols;
    const int w = cellWidth(width);
    const int m = marginOf(*this);
    return {m + col * (w + spacing), m + row * (cell.height() + rowGapOf(*this)), w, cell.height()};
}

std::pair<int, int> FlowGeometry::range(int count, int width, int top, int bottom) const {
    if (count <= 0 || bottom <= top)
        return {0, 0};
    const int cols = columns(width);
    const int m = marginOf(*this);
    const int rowStep = cell.height() + rowGapOf(*this);
    const int firstRow = std::max(0, (top - m) / rowStep);
    const int lastRow = std::max(0, (bottom - m) / rowStep);
    const int first = std::min(count, firstRow * cols);
    const int last = std::min(count, (lastRow + 1) * cols);
    return {first, last};
}

FlowView::FlowView(QWidget* parent)
    : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("flowView"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(40);
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
}

void FlowView::setGeometrySpec(const FlowGeometry& geometry) {
    m_geometry = geometry;
    setCount(m_count);
}

void FlowView::setFactory(Factory factory) {
    m_factory = std::move(factory);
    setCount(m_count);
}

void FlowView::setBinder(Binder binder) {
    m_binder = std::move(binder);
    if (!m_binder) {
        for (QWidget* c : std::as_const(m_spare))
            c->deleteLater();
        m_spare.clear();
    }
}

void FlowView::setHeader(QWidget* header) {
    delete m_header;
    m_header = header;
    if (header) {
        header->setParent(viewport());
        header->show();
    }
    updateScrollBar();
    relayout();
}

int FlowView::headerHeight() const {
    return m_header ? m_header->sizeHint().height() : 0;
}

void FlowView::setCount(int count) {
    // The entry that had the focus has it again once drawn anew (the tile a page came back to), at the same stop;
    // dropped with its card, the focus would fall on the page and the next Tab on Back.
    QWidget* focused = window()->focusWidget();
    int focusIndex = -1;
    qsizetype focusAt = -1;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        if (focused && (it.value() == focused || it.value()->isAncestorOf(focused))) {
            focusIndex = it.key();
            focusAt = FocusOrder::stops(it.value()).indexOf(focused);
            focused->clearFocus();
            break;
        }
    for (QWidget* c : std::as_const(m_cards))
        release(c);
    m_cards.clear();
    m_count = std::max(0, count);
    m_fresh = m_count > 0;
    verticalScrollBar()->setValue(0);
    updateScrollBar();
    relayout();
    if (focusIndex < 0 || focusIndex >= m_count)
        return;
    ensureVisible(focusIndex);
    relayout();
    if (QWidget* c = card(focusIndex)) {
        c->show();
        const QList<QWidget*> stops = FocusOrder::stops(c);
        if (QWidget* to = stops.value(focusAt, stops.value(0)))
            to->setFocus(Qt::OtherFocusReason);
    }
}

void FlowView::grow(int count) {
    if (count < m_count) {
        setCount(count);
        return;
    }
    m_count = count;
    updateScrollBar();
    relayout();
}

QList<int> FlowView::builtIndexes() const {
    QList<int> out = m_cards.keys();
    std::sort(out.begin(), out.end());
    return out;
}

void FlowView::ensureVisible(int index) {
    if (index < 0 || index >= m_count)
        return;
    const QRect r = m_geometry.cellRect(index, viewport()->width()).translated(0, headerHeight());
    QScrollBar* bar = verticalScrollBar();
    if (r.top() - m_geometry.spacing < bar->value())
        bar->setValue(r.top() - m_geometry.spacing);
    else if (r.bottom() + m_geometry.spacing > bar->value() + viewport()->height())
        bar->setValue(r.bottom() + m_geometry.spacing - viewport()->height());
}

void FlowView::release(QWidget* card) {
    card->hide();
    if (m_binder)
        m_spare.append(card);
    else
        card->deleteLater(); // it may be the sender of the event that led here
}

void FlowView::updateScrollBar() {
    const int content = headerHeight() + m_geometry.contentHeight(m_count, viewport()->width());
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, content - viewport()->height()));
}

void FlowView::relayout() {
    place(false);
}

void FlowView::place(bool ahead) {
    const int width = viewport()->width();
    const int header = headerHeight();
    if (m_header)
        m_header->setGeometry(0, -verticalScrollBar()->value(), width, header);
    // The cells' own coordinates start under the header.
    const int top = verticalScrollBar()->value() - header;
    // One screenful above and below stays built, so a short scroll finds its cards ready; one more each side is
    // built while the view is idle and kept while it lasts. Entries taken afresh also build what one wheel step
    // beyond that brings in.
    const int band = viewport()->height();
    const int reach = m_fresh ? AheadWork::firstStepReach(this) : 0;
    const auto [first, last] = m_geometry.range(m_count, width, top - band - reach, top + 2 * band + reach);
    const auto [keepFirst, keepLast] = m_geometry.range(m_count, width, top - 2 * band, top + 3 * band);
    QWidget* focused = window()->focusWidget();
    QList<QWidget*> leaving;
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        const bool kept = it.key() >= keepFirst && it.key() < keepLast;
        // The card holding the focus stays what it is, so the focus never jumps to another entry.
        const bool holdsFocus = focused && (it.value() == focused || it.value()->isAncestorOf(focused));
        if (!kept && !holdsFocus) {
            leaving << it.value();
            it = m_cards.erase(it);
        } else {
            ++it;
        }
    }
    const auto build = [&](int i) {
        QWidget* c = m_cards.value(i);
        if (!c && m_binder && (!leaving.isEmpty() || !m_spare.isEmpty())) {
            // A card that just left the band goes straight to the entry that comes in, still shown.
            c = !leaving.isEmpty() ? leaving.takeLast() : m_spare.takeLast();
            m_binder(c, i);
            m_cards.insert(i, c);
        }
        if (!c && m_factory) {
            c = m_factory(i, viewport());
            if (c)
                m_cards.insert(i, c);
        }
        return c != nullptr;
    };
    for (int i = first; i < last; ++i)
        if (!build(i) && !m_factory)
            break;
    bool more = false;
    if (ahead) {
        // Below first, where scrolling mostly goes, then above; each side nearest first. A few milliseconds.
        constexpr qint64 budgetNs = 3'000'000;
        QElapsedTimer clock;
        clock.start();
        QList<int> wanted;
        for (int i = last; i < keepLast; ++i)
            wanted << i;
        for (int i = first - 1; i >= keepFirst; --i)
            wanted << i;
        for (int i : std::as_const(wanted)) {
            if (m_cards.contains(i))
                continue;
            if (clock.nsecsElapsed() > budgetNs) {
                more = true;
                break;
            }
            build(i);
        }
    }
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
        QWidget* c = it.value();
        const QRect cell = m_geometry.cellRect(it.key(), width).translated(0, -top);
        if (c->geometry() != cell)
            c->setGeometry(cell);
        if (c->isHidden() && it.key() >= keepFirst && it.key() < keepLast)
            c->show();
    }
    for (QWidget* c : std::as_const(leaving))
        release(c);
    if (more)
        m_ahead.queue();
}

bool FlowView::viewportEvent(QEvent* event) {
    // After a frame, the cards the next scroll would show.
    if (event->type() == QEvent::Paint) {
        m_fresh = false;
        m_ahead.painted();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void FlowView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
    relayout();
}

void FlowView::scrollContentsBy(int, int) {
    m_ahead.scrolled();
    relayout();
}

bool FlowView::focusNextPrevChild(bool next) {
    // Tab walks the entries in order, bringing the next one into view (and so into being).
    QWidget* focused = window()->focusWidget();
    int current = -1;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        if (it.value() == focused || it.value()->isAncestorOf(focused))
            current = it.key();
    if (current >= 0) {
        // The controls of a card come before the next card.
        QWidget* w = focused;
        do
            w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        while (w && w != focused && !FocusOrder::isTabStop(w));
        QWidget* card = m_cards.value(current);
        if (w && w != focused && (w == card || card->isAncestorOf(w))) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    if (current < 0)
        return QAbstractScrollArea::focusNextPrevChild(next);
    // The next entry's first stop (its last, going back): a card's frame that takes no Tab is no stop.
    for (int target = current + (next ? 1 : -1); target >= 0 && target < m_count; target += next ? 1 : -1) {
        ensureVisible(target);
        relayout();
        QWidget* c = m_cards.value(target);
        const QList<QWidget*> stops = c ? FocusOrder::stops(c) : QList<QWidget*>();
        if (!stops.isEmpty()) {
            (next ? stops.first() : stops.last())->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QAbstractScrollArea::focusNextPrevChild(next);
}
