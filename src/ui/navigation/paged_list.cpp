#include "ui/navigation/paged_list.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QScrollEvent>
#include <QTimer>
#include <QWheelEvent>

#include "ui/widgets/event_watch.h"
#include "ui/widgets/pull_gesture.h"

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
    setLoading(false);
    emit pageLoaded(first);
}

void PagedListBase::reject(Api::Latest::Ticket ticket, const Api::Problem& problem) {
    if (!m_latest.isNewest(ticket))
        return;
    const bool first = m_first;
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

namespace {
// The user's gestures over a list's view, read as asks for its next page. Wheel steps come through the viewport's
// events (a pull past the end counts once per gesture); the bar's own actions (a drag, a click, the keys) through
// its signal; touch through the scroller's events.
class PageFollower final : public QObject {
public:
    PageFollower(QAbstractScrollArea* view, std::function<void()> ask, std::function<bool()> busy)
        : QObject(view)
        , m_view(view)
        , m_ask(std::move(ask))
        , m_busy(std::move(busy)) {
        EventWatch::on(view->viewport(), this, {QEvent::Wheel, QEvent::ScrollPrepare, QEvent::Scroll},
                       [this](QEvent* event) { return viewportEvent(event); });
        QScrollBar* bar = view->verticalScrollBar();
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) {
            // The wheel's steps arrive as moves with the slider up; they are the filter's.
            const bool dragged = action == QAbstractSlider::SliderMove && bar->isSliderDown();
            const bool forward =
                action == QAbstractSlider::SliderSingleStepAdd || action == QAbstractSlider::SliderPageStepAdd ||
                action == QAbstractSlider::SliderToMaximum || (dragged && bar->sliderPosition() > bar->value());
            // The position is already the action's; the value follows once this returns.
            if (forward && nearEnd(bar->sliderPosition()))
                m_ask();
        });
    }

private:
    bool viewportEvent(QEvent* event) {
        const QScrollBar* bar = m_view->verticalScrollBar();
        switch (event->type()) {
        case QEvent::Wheel:
            if (m_wheel.step(static_cast<QWheelEvent*>(event), false, nearEnd(bar->value()), m_busy()) ==
                PullGesture::Pull::End)
                m_ask();
            break;
        case QEvent::ScrollPrepare:
            m_touchFrom = bar->value();
            m_touchForward = false;
            break;
        case QEvent::Scroll: {
            const auto* scroll = static_cast<QScrollEvent*>(event);
            if (scroll->overshootDistance().y() > 0 || scroll->contentPos().y() > m_touchFrom)
                m_touchForward = true;
            if (scroll->scrollState() == QScrollEvent::ScrollFinished && m_touchForward) {
                m_touchForward = false;
                if (nearEnd(bar->value()))
                    m_ask();
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

    bool nearEnd(int position) const {
        const QScrollBar* bar = m_view->verticalScrollBar();
        return bar->maximum() - position <= bar->pageStep() / 2;
    }

    QAbstractScrollArea* m_view;
    std::function<void()> m_ask;
    std::function<bool()> m_busy;
    PullGesture m_wheel{120}; // a notch past the end
    qreal m_touchFrom = 0;
    bool m_touchForward = false;
};
} // namespace

QObject* PagedListBase::followScroll(QAbstractScrollArea* view, std::function<void()> ask) {
    QPointer<PagedListBase> self(this);
    if (!ask)
        ask = [self] {
            if (self)
                self->loadMore();
        };
    return new PageFollower(view, std::move(ask), [self] { return !self || self->isLoading(); });
}
