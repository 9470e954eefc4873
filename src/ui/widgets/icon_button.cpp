#include "ui/widgets/icon_button.h"

#include <QKeyEvent>

#include "ui/widgets/tap_card.h"

IconButton::IconButton(const QIcon& icon, int iconSize, const QString& name, QWidget* parent)
    : QToolButton(parent) {
    setIcon(icon);
    setIconSize({iconSize, iconSize});
    setAccessibleName(name);
    setToolTip(name);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void IconButton::keyPressEvent(QKeyEvent* event) {
    if (!isEnterKey(event) || event->isAutoRepeat())
        QToolButton::keyPressEvent(event);
    else
        click();
}
