#include "core/logging.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

// Startup::readyWhenPainted watches widgets, so it lives with them and keeps the logging itself free of them.
namespace {
// Waits for the first paint of a widget or any of its children (an opaque child can take the whole paint).
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* screen)
        : QObject(screen)
        , m_screen(screen) {
        watch(screen);
        for (QWidget* w : screen->findChildren<QWidget*>())
            watch(w);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                watch(w);
        } else if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // After this paint has reached the screen.
            QTimer::singleShot(0, m_screen, [screen = m_screen] { Startup::ready(screen); });
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watch(QWidget* w) { w->installEventFilter(this); }

    QWidget* m_screen;
    bool m_painted = false;
};
} // namespace

namespace Startup {

void readyWhenPainted(QWidget* screen) {
    if (screen && lcStartup().isInfoEnabled())
        new PaintWatch(screen);
}

} // namespace Startup
