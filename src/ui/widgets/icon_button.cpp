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
    setFill(Qt::transparent);
}

void IconButton::setFill(const QColor& fill) {
    // No button face of its own, only a ring while it has the focus, in a grey that shows on black and on white
    // alike.
    setStyleSheet(QStringLiteral("QToolButton { border: 2px solid transparent; border-radius: 4px; "
                                 "background: %1; padding: 2px; }"
                                 "QToolButton:focus { border-color: #808080; }")
                      .arg(fill.name(QColor::HexArgb)));
}

void IconButton::keyPressEvent(QKeyEvent* event) {
    if (!isEnterKey(event) || event->isAutoRepeat())
        QToolButton::keyPressEvent(event);
    else
        click();
}
