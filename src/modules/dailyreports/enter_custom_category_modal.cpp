/*
 * Asks for one category name in a single text field and hands it to the caller's callback. Each
 * edit is written through to the caller's string, so the text is kept however the dialog closes;
 * that string must therefore outlive the dialog. SUBMIT validates first and leaves the dialog open
 * on an empty input.
 */
#include "modules/dailyreports/enter_custom_category_modal.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/look/float_text_input_field.h"

EnterCustomCategoryModal::EnterCustomCategoryModal(QString& text, std::function<void(const QString& name)> onSubmit,
                                                   QWidget* parent)
    : PlainDialog(tr("ENTER CUSTOM CATEGORY"), {.closesOnOutsideTap = true}, parent)
    , m_input(new FloatTextInputField(
          text, tr("Enter Custom Category"), tr("Enter Custom Category"),
          [](const QString& value) { return value.isEmpty() ? tr("(Custom Category Cannot Be Empty)") : QString(); })) {
    setObjectName(QStringLiteral("enterCustomCategoryModal"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 0, 20, 0);
    m_input->setObjectName(QStringLiteral("customCategoryField"));
    m_input->lineEdit()->setAccessibleName(tr("Enter Custom Category"));
    m_input->setMinimumWidth(420);
    column->addWidget(m_input);
    setContent(content);
    connect(m_input->lineEdit(), &QLineEdit::textChanged, this, [&text](const QString& value) { text = value; });
    addButton(tr("CLOSE"), [this] { closeDialog(); });
    addButton(tr("SUBMIT"), [this, onSubmit = std::move(onSubmit)] {
        if (!m_input->validate())
            return;
        // Read before closing and handed over after it, so `onSubmit` starts with this dialog
        // already told to close.
        const QString name = m_input->text();
        closeDialog();
        if (onSubmit)
            onSubmit(name);
    });
    setFocusProxy(m_input);
}
