#pragma once

#include "ui/frame/plain_dialog.h"

class AppText;
class QLineEdit;

// A plain dialog asking for one line of text: its title, a field with a hint and two buttons side by side. What
// the buttons do is its owner's; Enter presses the second one, Escape the first.
class TextEntryDialog final : public PlainDialog {
    Q_OBJECT
public:
    TextEntryDialog(const QString& title, const QString& hint, const QString& text, const QString& firstButton,
                    const QString& secondButton, Options options = {}, QWidget* parent = nullptr);

    QString text() const;
    // A red line under the field ("" hides it).
    void setError(const QString& text);

signals:
    void textEdited(const QString& text);
    void firstPressed();
    void secondPressed();

private:
    QLineEdit* m_field;
    AppText* m_error;
};
