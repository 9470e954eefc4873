#pragma once

#include <QEvent>
#include <QList>
#include <functional>

class QObject;

namespace EventWatch {

// Hands `handler` the events of `types` that reach `watched`, while `owner` (the watch's parent) lives; a true
// return stops the event. The watch knows `watched` by a guarded pointer and asks no other object for it, so a
// scroll area's viewport can be watched safely: it still gets events (its children going) after the area's own
// destructor has run, and a filter that asked the area for its viewport then would call into a dead object.
QObject* on(QObject* watched, QObject* owner, QList<QEvent::Type> types, std::function<bool(QEvent*)> handler);

} // namespace EventWatch
