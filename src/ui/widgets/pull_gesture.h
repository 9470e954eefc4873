#pragma once

#include <QElapsedTimer>

class QWheelEvent;

// Wheel travel past an end of a scrolling list, read as pulls: steps less than `gapMs` apart are one gesture,
// and a gesture pulls at most once, however long the wheel turns; no pull starts while the last one runs.
class PullGesture final {
public:
    enum class Pull { None, Top, End };
    static constexpr qint64 gapMs = 500;

    // `travel`: the wheel's angle past an end that makes a pull (120 is one notch).
    explicit PullGesture(int travel);

    // One wheel step with the list at its top and/or its end; `busy` while a pull's work still runs. The
    // step's time is the event's own (a synthesised event without one counts as now).
    Pull step(const QWheelEvent* event, bool atTop, bool atEnd, bool busy);
    // A step of `dy` (up is positive) at `nowMs`.
    Pull step(int dy, bool atTop, bool atEnd, bool busy, qint64 nowMs);
    // Another way of scrolling (touch, keys) ended the gesture.
    void reset();

private:
    int m_travel;
    int m_pull = 0;
    bool m_spent = false;
    qint64 m_last = -1;
    QElapsedTimer m_clock;
};
