#pragma once

#include <QString>
#include <functional>

#include "ui/frame/plain_dialog.h"

class FloatTextInputField;

// "ENTER CUSTOM CATEGORY": a labour category of the form's own. "SUBMIT" refuses an input without any
// character; a name of blanks is taken.
class EnterCustomCategoryModal final : public PlainDialog {
    Q_OBJECT
public:
    // Keeps its text in `text` (the form's), so it comes back the next time; `onSubmit` gets the name.
    EnterCustomCategoryModal(QString& text, std::function<void(const QString& name)> onSubmit,
                             QWidget* parent = nullptr);

private:
    FloatTextInputField* m_input;
};
