#pragma once

#include <QStringList>
#include <QWidget>

#include "ui/shared/app_text.h"

// What screen tests read off a screen as a user sees it.
namespace ScreenReads {

// The full texts of the shown AppTexts named `name` under `root`, in their order.
inline QStringList texts(QWidget* root, const QString& name) {
    QStringList out;
    for (AppText* t : root->findChildren<AppText*>(name))
        if (t->isVisibleTo(root))
            out << t->fullText();
    return out;
}

// The accessible names of the shown widgets named `objectName` under `root`, in their order.
inline QStringList visibleNames(QWidget* root, const QString& objectName) {
    QStringList out;
    for (QWidget* w : root->findChildren<QWidget*>(objectName))
        if (w->isVisibleTo(root))
            out << w->accessibleName();
    return out;
}

} // namespace ScreenReads
