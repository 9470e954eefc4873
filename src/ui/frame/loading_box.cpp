/*
 * Builds the box, wraps it in a LoadingDialog and pushes that on the navigator found from the
 * given widget. sign() packs the same steps as an opener that returns its own closer, so the code
 * using it needs no handle.
 */
#include "ui/frame/loading_box.h"

#include <QPointer>

#include <QVBoxLayout>

#include "ui/look/app_text.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/progress_ring.h"

namespace LoadingBox {

LoadingDialog* open(QWidget* from) {
    Navigator* nav = Navigator::of(from);
    // Without a navigator nothing is built, and the caller gets null.
    if (!nav)
        return nullptr;
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("loadingBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#loadingBox { background: white; border-radius: 8px; }"));
    box->setFixedSize(200, 200);
    auto* column = new QVBoxLayout(box);
    column->addStretch(1);
    auto* spinner = new ProgressRing;
    spinner->setFixedSize(48, 48);
    spinner->setColor(Qt::black);
    spinner->setIndeterminate(true);
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(new AppText(QStringLiteral("Loading"), 16, Qt::black, Qt::AlignCenter, QFont::DemiBold));
    column->addStretch(1);
    auto* dialog = new LoadingDialog(box, nullptr);
    nav->pushDialog(dialog);
    return dialog;
}

std::function<std::function<void()>(QWidget*)> sign() {
    return [](QWidget* screen) -> std::function<void()> {
        // The QPointer becomes null if the dialog is destroyed before the closer runs, so no
        // dangling pointer is passed on.
        QPointer<LoadingDialog> box = open(screen);
        return [box] { CustomLoading::close(box); };
    };
}

} // namespace LoadingBox
