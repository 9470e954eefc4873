#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include "ui/look/text_filter.h"

// Names every control on a row of a list after the row too ("Upload, Survey Deed"): the same button on every row
// must say which row it acts on. Call it once the row's controls are all in place; `rowName` is the row's text as
// the service gave it.
inline void nameControlsAfterRow(QWidget* row, const QString& rowName) {
    const QString shown = TextFilter::shown(rowName, false).trimmed();
    if (shown.isEmpty())
        return;
    for (QWidget* control : row->findChildren<QWidget*>()) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        const bool clicks =
            button || (control->testAttribute(Qt::WA_SetCursor) && control->cursor().shape() == Qt::PointingHandCursor);
        const QString name = !control->accessibleName().isEmpty() ? control->accessibleName()
                             : button                             ? button->text()
                                                                  : QString();
        if (clicks && !name.isEmpty() && !name.endsWith(shown))
            control->setAccessibleName(name + QStringLiteral(", ") + shown);
    }
}
