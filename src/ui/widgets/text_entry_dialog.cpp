/*
 * Builds a one-line text prompt in the constructor: the field sits in a padded column handed over
 * as the dialog's content, and its edits and the button presses leave as the dialog's own signals.
 * The text is read from the field on request.
 */
#include "ui/widgets/text_entry_dialog.h"

#include <QLineEdit>
#include <QVBoxLayout>

TextEntryDialog::TextEntryDialog(const QString& title, const QString& hint, const QString& text,
                                 const QString& firstButton, const QString& secondButton, Options options,
                                 QWidget* parent)
    : PlainDialog(title, options, parent) {
    setObjectName(QStringLiteral("textEntryDialog"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 0, 24, 0);
    m_field = new QLineEdit(text, content);
    m_field->setObjectName(QStringLiteral("textEntryField"));
    m_field->setPlaceholderText(hint);
    m_field->setAccessibleName(hint);
    m_field->setMinimumSize(340, 38);
    // textEdited fires for the user's typing, not for setText(), so filling the field from code
    // stays silent.
    connect(m_field, &QLineEdit::textEdited, this, &TextEntryDialog::textEdited);
    connect(m_field, &QLineEdit::returnPressed, this, &TextEntryDialog::secondPressed);
    column->addWidget(m_field);
    setContent(content);
    addButton(firstButton, [this] { emit firstPressed(); });
    addButton(secondButton, [this] { emit secondPressed(); });
    setFocusProxy(m_field);
}

QString TextEntryDialog::text() const {
    return m_field->text();
}
