/*
 * Shows a one-field dialog that edits the caller's string in place. Each change of text goes
 * straight into `search`, so that string must outlive the dialog, and CLOSE leaves the typed text
 * there.
 */
#include "modules/dailyreports/add_custom_activity_modal.h"

#include <QLineEdit>
#include <QVBoxLayout>

AddCustomActivityModal::AddCustomActivityModal(QString& search, std::function<void(const QString& name)> onAdd,
                                               QWidget* parent)
    : PlainDialog(tr("ENTER ACTIVITIES"), {.closesOnOutsideTap = true}, parent) {
    setObjectName(QStringLiteral("addCustomActivityModal"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 0, 20, 0);
    auto* input = new QLineEdit(search);
    input->setObjectName(QStringLiteral("customActivityField"));
    input->setPlaceholderText(tr("Search by Name"));
    input->setAccessibleName(tr("Activity"));
    input->setMinimumWidth(420);
    column->addWidget(input);
    setContent(content);
    connect(input, &QLineEdit::textChanged, this, [&search](const QString& text) { search = text; });
    addButton(tr("CLOSE"), [this] { closeDialog(); });
    // The name is copied before `search` is cleared, or `onAdd` would get an empty text. Empty
    // input is passed on as it is.
    addButton(tr("ADD"), [this, &search, onAdd = std::move(onAdd)] {
        const QString name = search;
        search.clear();
        closeDialog();
        if (onAdd)
            onAdd(name);
    });
    setFocusProxy(input);
}
