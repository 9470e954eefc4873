#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include "ui/look/text_filter.h"

// Names every control on a row of a list after the row too ("Upload, Survey Deed"): the same button, field or
// check box on every row must say which row it acts on. Call it once the row's controls are all in place;
// `rowName` is the row's text as the service gave it (or its place, "row 2", where it shows none). Called again (the
// row moved), it names the controls after their own names anew.
inline void nameControlsAfterRow(QWidget* row, const QString& rowName) {
    static constexpr char kOwnName[] = "kelmarenOwnName";
    const QString shown = TextFilter::shown(rowName, false).trimmed();
    if (shown.isEmpty())
        return;
    for (QWidget* control : row->findChildren<QWidget*>()) {
        // The line inside a spin box or a combo box is read as part of it.
        if (control->focusProxy() || qobject_cast<QAbstractSpinBox*>(control->parentWidget()) ||
            qobject_cast<QComboBox*>(control->parentWidget()))
            continue;
        auto* button = qobject_cast<QAbstractButton*>(control);
        const bool clicks =
            button || (control->testAttribute(Qt::WA_SetCursor) && control->cursor().shape() == Qt::PointingHandCursor);
        const bool takesFocus = control->focusPolicy() & Qt::TabFocus;
        QString name = control->property(kOwnName).toString();
        if (name.isEmpty())
            name = control->accessibleName();
        if (name.isEmpty() && button)
            name = button->text();
        if (auto* line = qobject_cast<QLineEdit*>(control); line && name.isEmpty())
            name = line->placeholderText();
        if (auto* text = qobject_cast<QPlainTextEdit*>(control); text && name.isEmpty())
            name = text->placeholderText();
        if (!(clicks || takesFocus) || name.isEmpty())
            continue;
        control->setProperty(kOwnName, name);
        control->setAccessibleName(name.endsWith(shown) ? name : name + QStringLiteral(", ") + shown);
    }
}
