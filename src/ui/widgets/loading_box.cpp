/*
 * Builds a waiting card and puts it on the navigator found from a widget. open() returns a guarded
 * pointer to the new box, and close() takes that pointer back to remove the same box. sign() folds
 * the two into one callable, for code that only marks where a wait begins and ends.
 */
#include "ui/widgets/loading_box.h"

#include <QVBoxLayout>

#include "ui/navigation/navigator.h"
#include "ui/shared/app_text.h"
#include "ui/widgets/progress_ring.h"

LoadingBox::LoadingBox(QWidget* parent)
    : Screen(parent) {
    setObjectName(QStringLiteral("loadingBox"));
    setProperty(Navigator::refusesBackProperty, true);
    setFocusPolicy(Qt::StrongFocus);
    auto* outer = new QVBoxLayout(this);
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("loadingBoxCard"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#loadingBoxCard { background: white; border-radius: 8px; }"));
    box->setFixedSize(200, 200);
    auto* column = new QVBoxLayout(box);
    column->addStretch(1);
    auto* ring = new ProgressRing(box);
    ring->setColor(Qt::black);
    ring->setFixedSize(48, 48);
    ring->setIndeterminate(true);
    ring->setAccessibleName(tr("Loading"));
    column->addWidget(ring, 0, Qt::AlignCenter);
    column->addSpacing(16);
    auto* text = new AppText(tr("Loading"), 16, Qt::black, Qt::AlignHCenter);
    text->setObjectName(QStringLiteral("loadingBoxText"));
    column->addWidget(text);
    column->addStretch(1);
    outer->addStretch(1);
    outer->addWidget(box, 0, Qt::AlignCenter);
    outer->addStretch(1);
}

// Null when no navigator is found from `from`; close() accepts that, so a caller can pass the
// result on unchecked.
QPointer<LoadingBox> LoadingBox::open(QWidget* from) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return nullptr;
    auto* box = new LoadingBox;
    nav->pushDialog(box);
    box->setFocus();
    return box;
}

void LoadingBox::close(const QPointer<LoadingBox>& box) {
    if (!box)
        return;
    if (Navigator* nav = Navigator::of(box))
        nav->remove(box);
}

// Calling the result opens a box and returns the function that closes that very box. The pointer
// is captured by value and turns null if the box is destroyed first, so a late call does nothing.
std::function<std::function<void()>(QWidget*)> LoadingBox::sign() {
    return [](QWidget* screen) -> std::function<void()> {
        QPointer<LoadingBox> box = open(screen);
        return [box] { close(box); };
    };
}

int LoadingBox::openCount(QWidget* from) {
    Navigator* nav = Navigator::of(from);
    return nav ? static_cast<int>(nav->routesOfType<LoadingBox>().size()) : 0;
}
