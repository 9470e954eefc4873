/*
 * Adds a one-line field and a hidden error text to a plain dialog. Neither button closes it: each
 * only emits its signal, so the owner can read text(), call setError and keep the dialog open, or
 * close it.
 */
#include "ui/frame/text_entry_dialog.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/look/app_text.h"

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
    // textEdited reports the user's typing only; text set by code does not emit it.
    connect(m_field, &QLineEdit::textEdited, this, &TextEntryDialog::textEdited);
    column->addWidget(m_field);
    m_error = new AppText(QString(), 13, QColor(0xd3, 0x2f, 0x2f));
    m_error->setObjectName(QStringLiteral("textEntryError"));
    m_error->hide();
    column->addWidget(m_error);
    setContent(content);
    setCancelButton(addButton(firstButton, [this] { emit firstPressed(); }));
    setDefaultButton(addButton(secondButton, [this] { emit secondPressed(); }));
    // Must come after setDefaultButton, which gives the focus to the second button; the field
    // takes it here, and the default stays.
    setFocusProxy(m_field);
}

QString TextEntryDialog::text() const {
    return m_field->text();
}

void TextEntryDialog::setError(const QString& text) {
    m_error->setFullText(text);
    m_error->setVisible(!text.isEmpty());
}
