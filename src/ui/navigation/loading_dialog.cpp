/*
 * Puts a waiting sign in the middle of a window-filling route and opens, closes and counts such
 * routes on the navigator found above a widget. No record of open dialogs is kept here: closing
 * and counting go by the navigator's routes. Without a navigator, nothing opens and the count is
 * 0.
 */
#include "ui/navigation/loading_dialog.h"

#include <QVBoxLayout>

#include "core/timing.h"
#include "ui/look/app_text.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/lottie_view.h"
#include "ui/widgets/progress_ring.h"

LoadingDialog::LoadingDialog(Look look, QWidget* parent)
    : Screen(parent) {
    setObjectName(QStringLiteral("loadingDialog"));
    setAccessibleName(QStringLiteral("Loading"));
    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    if (look == Look::BusyRing) {
        auto* ring = new ProgressRing(this);
        ring->setObjectName(QStringLiteral("busyRing"));
        ring->setColor(Qt::black);
        ring->setFixedSize(50, 50);
        ring->setIndeterminate(true);
        column->addWidget(ring, 0, Qt::AlignHCenter);
        column->addStretch(1);
        return;
    }
    auto* animation = new LottieView(QStringLiteral(":/assets/animation/running2.json"), this);
    animation->setStartDelay(Timing::scaled(Timing::loadingAnimationDelayMs));
    animation->setFixedSize(100, 100);
    column->addWidget(animation, 0, Qt::AlignHCenter);
    // Made without a parent: adding it to the column hands it to the dialog, whose layout that is.
    auto* text = new AppText(QString(), 12, Qt::white, Qt::AlignLeft, QFont::DemiBold);
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

LoadingDialog::LoadingDialog(QWidget* body, QWidget* parent)
    : Screen(parent) {
    setObjectName(QStringLiteral("loadingDialog"));
    setAccessibleName(QStringLiteral("Loading"));
    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    if (body)
        column->addWidget(body, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

namespace CustomLoading {

LoadingDialog* open(QWidget* from, LoadingDialog::Look look) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return nullptr;
    // Needs no parent here, as pushDialog() puts it under the navigator.
    auto* dialog = new LoadingDialog(look);
    nav->pushDialog(dialog);
    return dialog;
}

void close(LoadingDialog* dialog) {
    if (!dialog)
        return;
    // remove() looks for this very route, so with A below B, closing A leaves B open.
    if (Navigator* nav = Navigator::of(dialog))
        nav->remove(dialog);
}

void progressDialog(QWidget* from, bool show) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    if (show) {
        // Each call stacks one more, so two shows need two hides.
        nav->pushDialog(new LoadingDialog);
        return;
    }
    // Matched by type alone, so this may take one that open() made; with none open, hiding does
    // nothing.
    const QList<LoadingDialog*> open = nav->routesOfType<LoadingDialog>();
    if (!open.isEmpty())
        nav->remove(open.last());
}

int openCount(QWidget* from) {
    Navigator* nav = Navigator::of(from);
    return nav ? static_cast<int>(nav->routesOfType<LoadingDialog>().size()) : 0;
}

} // namespace CustomLoading
