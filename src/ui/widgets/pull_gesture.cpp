/*
 * Adds up wheel steps past an end of the list and reports a pull once the sum reaches the travel.
 * With a travel of 240, the second step of 120 pulls, and m_spent then blocks more until a pause
 * or reset().
 */
#include "ui/widgets/pull_gesture.h"

#include <QWheelEvent>

PullGesture::PullGesture(int travel)
    : m_travel(travel) {
    m_clock.start();
}

PullGesture::Pull PullGesture::step(const QWheelEvent* event, bool atTop, bool atEnd, bool busy) {
    const qint64 at = event->timestamp() ? qint64(event->timestamp()) : m_clock.elapsed();
    return step(event->angleDelta().y(), atTop, atEnd, busy, at);
}

PullGesture::Pull PullGesture::step(int dy, bool atTop, bool atEnd, bool busy, qint64 nowMs) {
    // A pause ends the gesture: the next step starts a new one.
    if (m_last < 0 || nowMs - m_last > gapMs) {
        m_pull = 0;
        m_spent = false;
    }
    m_last = nowMs;
    const bool past = (dy > 0 && atTop) || (dy < 0 && atEnd);
    if (!past) {
        m_pull = 0;
        return Pull::None;
    }
    if (m_pull != 0 && (m_pull > 0) != (dy > 0))
        m_pull = 0;
    m_pull += dy;
    // While busy the sum is kept, so a later step of the same gesture can still pull once the work
    // is over.
    if (m_spent || busy || qAbs(m_pull) < m_travel)
        return Pull::None;
    const Pull pull = m_pull > 0 ? Pull::Top : Pull::End;
    m_pull = 0;
    m_spent = true;
    return pull;
}

void PullGesture::reset() {
    m_pull = 0;
    m_spent = false;
    m_last = -1;
}
