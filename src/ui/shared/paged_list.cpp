/*
 * Loads a list page by page, by offset. `refresh`, `pull` and `loadMore` all go through `start`,
 * which takes a ticket and calls `request`; the answer comes back with that ticket to `accept` or
 * `reject`. An answer whose ticket is no longer the newest is dropped, so a reload may overtake a
 * page still on its way.
 */
#include "ui/shared/paged_list.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTimer>

PagedListBase::PagedListBase(QObject* parent)
    : QAbstractListModel(parent) {}

void PagedListBase::refresh() {
    m_loaded = false;
    m_hasMore = false;
    start(QStringLiteral("0"), true, false);
}

void PagedListBase::pull() {
    m_loaded = false;
    m_hasMore = false;
    start(QStringLiteral("0"), true, true);
}

void PagedListBase::loadMore() {
    if (m_loading || !m_hasMore)
        return;
    start(m_next, false, true);
}

void PagedListBase::start(const QString& offset, bool first, bool wait) {
    const Api::Latest::Ticket ticket = m_latest.next();
    m_requested = offset;
    m_first = first;
    setLoading(true);
    if (!wait || m_delayMs <= 0) {
        request(offset, ticket);
        return;
    }
    // Loading is already on during the wait, which holds `loadMore` off, and a newer start makes
    // this one lapse without a request.
    QTimer::singleShot(m_delayMs, this, [this, offset, ticket] {
        if (m_latest.isNewest(ticket))
            request(offset, ticket);
    });
}

void PagedListBase::accept(Api::Latest::Ticket ticket, void* rows, const std::optional<QString>& next) {
    if (!m_latest.isNewest(ticket))
        return;
    const bool first = m_first;
    const int added = take(first, rows);
    m_loaded = true;
    m_next = next.value_or(QString());
    // No next offset, an empty page, or the same offset again: nothing more to ask for.
    m_hasMore = next && !next->isEmpty() && added > 0 && *next != m_requested;
    // Cleared before the signal, so a slot that calls `loadMore` is not turned away.
    setLoading(false);
    emit pageLoaded(first);
}

void PagedListBase::reject(Api::Latest::Ticket ticket, const Api::Problem& problem) {
    if (!m_latest.isNewest(ticket))
        return;
    const bool first = m_first;
    // After a failed later page `m_hasMore` and `m_next` stay, so further scrolling asks for the
    // same offset again.
    if (first)
        m_hasMore = false;
    setLoading(false);
    emit pageFailed(problem, first);
}

void PagedListBase::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged(loading);
}

void PagedListBase::followScroll(QAbstractScrollArea* view) {
    QScrollBar* bar = view->verticalScrollBar();
    auto check = [this, bar] {
        // Asks ahead, half a page before the end: with a maximum of 1000 and a page step of 400,
        // from value 800 on.
        if (bar->maximum() - bar->value() <= bar->pageStep() / 2)
            loadMore();
    };
    connect(bar, &QScrollBar::valueChanged, this, check);
    connect(bar, &QScrollBar::rangeChanged, this, check);
    // A page that does not fill the view leaves nothing to scroll: the next one is asked for once it is drawn.
    connect(this, &PagedListBase::pageLoaded, bar, check, Qt::QueuedConnection);
}
