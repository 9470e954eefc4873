/*
 * Wraps a callable in an event filter object whose life is tied to its owner.
 */
#include "ui/widgets/event_watch.h"

#include <QObject>
#include <QPointer>

namespace {
class Watch final : public QObject {
public:
    Watch(QObject* watched, QObject* owner, QList<QEvent::Type> types, std::function<bool(QEvent*)> handler)
        : QObject(owner)
        , m_watched(watched)
        , m_types(std::move(types))
        , m_handler(std::move(handler)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The guarded pointer is null once the watched object's destruction reaches QObject, so
        // late events pass through unhandled.
        if (watched != m_watched.data() || !m_types.contains(event->type()))
            return false;
        // Called unchecked: an empty std::function would throw here, so callers must pass a real
        // handler.
        return m_handler(event);
    }

private:
    QPointer<QObject> m_watched;
    QList<QEvent::Type> m_types;
    std::function<bool(QEvent*)> m_handler;
};
} // namespace

namespace EventWatch {

QObject* on(QObject* watched, QObject* owner, QList<QEvent::Type> types, std::function<bool(QEvent*)> handler) {
    return new Watch(watched, owner, std::move(types), std::move(handler));
}

} // namespace EventWatch
