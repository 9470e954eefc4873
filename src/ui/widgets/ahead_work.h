#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMetaObject>
#include <QObject>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <utility>

// Work a scrolling view does ahead of the next scroll (cards built beyond sight), a few milliseconds at a time once a
// frame is painted. A scroll that comes while it waits is drawn first: its frame then builds only what it brings into
// sight, and the work is queued again once that frame is painted.
class AheadWork {
public:
    AheadWork(QObject* owner, std::function<void()> work)
        : m_owner(owner)
        , m_work(std::move(work)) {}
    AheadWork(const AheadWork&) = delete;
    AheadWork& operator=(const AheadWork&) = delete;

    // Queued behind the events already waiting; again and again until the work finds nothing more to do.
    void queue() {
        if (m_queued)
            return;
        m_queued = true;
        QMetaObject::invokeMethod(
            m_owner,
            [this] {
                m_queued = false;
                if (!m_frameDue)
                    m_work();
            },
            Qt::QueuedConnection);
    }
    // The view painted a frame: what was put off for it can run.
    void painted() {
        m_frameDue = false;
        queue();
    }
    // The view scrolled: a frame is to be painted before any work ahead.
    void scrolled() { m_frameDue = true; }

    // How far one wheel step scrolls `view` (at most a screenful). A view given new rows builds that much beyond its
    // band before it first paints: the first step can come before any work ahead has run, and then builds nothing.
    static int firstStepReach(const QAbstractScrollArea* view) {
        return std::clamp(view->verticalScrollBar()->singleStep() * QApplication::wheelScrollLines(), 0,
                          view->viewport()->height());
    }

private:
    QObject* const m_owner; // the view, which holds this: a call queued for a view gone is dropped with it
    const std::function<void()> m_work;
    bool m_queued = false;
    bool m_frameDue = false;
};
