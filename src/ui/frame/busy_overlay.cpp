/*
 * Shades the page and turns a spinner in its middle while something else runs. open pushes the
 * overlay as a dialog on the navigator found from the given widget and hands back a guarded
 * pointer, and close takes that pointer to have the navigator remove it. sign joins the two:
 * calling its function opens an overlay, and what that call returns closes the same one.
 */
#include "ui/frame/busy_overlay.h"

#include <QPainter>
#include <QVBoxLayout>

#include "ui/navigation/navigator.h"
#include "ui/widgets/progress_ring.h"

BusyOverlay::BusyOverlay(QWidget* parent)
    : Screen(parent) {
    setObjectName(QStringLiteral("busyOverlay"));
    setAccessibleName(tr("Busy"));
    // It holds the focus while it is up (keys go nowhere), but is no Tab stop.
    setFocusPolicy(Qt::NoFocus);
    auto* column = new QVBoxLayout(this);
    auto* ring = new ProgressRing(this);
    ring->setObjectName(QStringLiteral("busySpinner"));
    ring->setAccessibleName(tr("Busy"));
    ring->setColor(Qt::white);
    ring->setFixedSize(48, 48);
    ring->setIndeterminate(true);
    column->addStretch(1);
    column->addWidget(ring, 0, Qt::AlignCenter);
    column->addStretch(1);
}

QPointer<BusyOverlay> BusyOverlay::open(QWidget* from) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return nullptr;
    auto* overlay = new BusyOverlay;
    nav->pushDialog(overlay);
    overlay->setFocus();
    return overlay;
}

void BusyOverlay::close(const QPointer<BusyOverlay>& overlay) {
    if (!overlay)
        return;
    if (Navigator* nav = Navigator::of(overlay))
        nav->remove(overlay);
}

std::function<std::function<void()>(QWidget*)> BusyOverlay::sign() {
    return [](QWidget* screen) -> std::function<void()> {
        // The guarded pointer is captured by value, so the closing call does nothing once the
        // overlay is gone or when no navigator was found.
        QPointer<BusyOverlay> overlay = open(screen);
        return [overlay] { close(overlay); };
    };
}

void BusyOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 90));
}
