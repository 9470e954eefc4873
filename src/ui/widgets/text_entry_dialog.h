#pragma once

#include "ui/widgets/dialog_card.h"

class QLineEdit;
class QPushButton;

// A dialog asking for one line of text: a heading, a field with a hint and two black buttons side by side. What
// the buttons do is its owner's; Return in the field presses the second button.
class TextEntryDialog final : public DialogCard {
    Q_OBJECT
public:
    TextEntryDialog(const QString& heading, const QString& hint, const QString& text, const QString& firstButton,
                    const QString& secondButton, QWidget* parent = nullptr);

    QString text() const;
    QLineEdit* field() const { return m_field; }

signals:
    void textEdited(const QString& text);
    void firstPressed();
    void secondPressed();

private:
    QLineEdit* m_field;
};
