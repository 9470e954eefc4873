#include "ui/widgets/text_entry_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/shared/app_text.h"
#include "ui/shared/buttons.h"

TextEntryDialog::TextEntryDialog(const QString& heading, const QString& hint, const QString& text,
                                 const QString& firstButton, const QString& secondButton, QWidget* parent)
    : DialogCard(420, parent) {
    setObjectName(QStringLiteral("textEntryDialog"));
    auto* title = new AppText(heading, 17, Qt::black, Qt::AlignCenter, QFont::Bold);
    title->setObjectName(QStringLiteral("textEntryHeading"));
    cardColumn()->addWidget(title);
    m_field = new QLineEdit(text, card());
    m_field->setObjectName(QStringLiteral("textEntryField"));
    m_field->setPlaceholderText(hint);
    m_field->setAccessibleName(hint);
    m_field->setMinimumHeight(38);
    connect(m_field, &QLineEdit::textEdited, this, &TextEntryDialog::textEdited);
    cardColumn()->addWidget(m_field);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* first = new AlertButton(firstButton, [this] { emit firstPressed(); });
    first->setObjectName(QStringLiteral("textEntryFirstButton"));
    auto* second = new AlertButton(secondButton, [this] { emit secondPressed(); });
    second->setObjectName(QStringLiteral("textEntrySecondButton"));
    buttons->addWidget(first);
    buttons->addWidget(second);
    buttons->addStretch(1);
    cardColumn()->addLayout(buttons);
    connect(m_field, &QLineEdit::returnPressed, this, [this] { emit secondPressed(); });
    setFocusProxy(m_field);
}

QString TextEntryDialog::text() const {
    return m_field->text();
}
