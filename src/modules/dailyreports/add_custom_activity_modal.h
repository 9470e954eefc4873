#pragma once

#include <QString>
#include <functional>

#include "ui/frame/plain_dialog.h"

// "ENTER ACTIVITIES": the activity search text, taken as a new activity's name by "ADD" (not checked).
class AddCustomActivityModal final : public PlainDialog {
    Q_OBJECT
public:
    // Edits the form's activity search text; `onAdd` gets the name after the dialog has closed.
    AddCustomActivityModal(QString& search, std::function<void(const QString& name)> onAdd, QWidget* parent = nullptr);
};
