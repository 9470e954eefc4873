/*
 * Keeps a form's cards matched to its rows and builds the dialogs around requirement types. The
 * function syncCards compares the card map with the rows by id, reusing, making or dropping cards
 * through the caller's callbacks. For a custom type, askCustomType checks the name against the
 * form's list, sends it to the service and hands the returned list back, while its dialog waits
 * open for the reply.
 */
#include "ui/parts/requirement_rows.h"

#include <QPointer>
#include <QVBoxLayout>

#include "core/records/get_purchase_order_default_request.h"
#include "core/rules/request_purchase_order_rules.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/text_entry_dialog.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/screen.h"
#include "ui/parts/requirement_row_card.h"

namespace RequirementRows {

// With cards for a and b and rows b and c, b's card is reused, c's is made and a's is dropped. Row
// ids must differ, because the map holds one card for each id.
void syncCards(QHash<QString, RequirementRowCard*>& cards, const QList<POformDataArrayList>& rows,
               const std::function<RequirementRowCard*(qsizetype, const POformDataArrayList&)>& make,
               const std::function<void(qsizetype, RequirementRowCard*, const POformDataArrayList&)>& show,
               const std::function<void(RequirementRowCard*)>& drop) {
    // Collected apart from cards, which still holds the old set while the callbacks run and is
    // compared with this one afterwards.
    QHash<QString, RequirementRowCard*> kept;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const POformDataArrayList& row = rows.at(i);
        RequirementRowCard* card = cards.value(row.id);
        if (!card)
            card = make(i, row);
        show(i, card, row);
        // Renumbered on every pass, since a removed row moves the later ones up: index 2 becomes
        // 1, and the name goes from row 3 to row 2.
        card->setRowNumber(int(i) + 1);
        kept.insert(row.id, card);
    }
    for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
        if (kept.contains(it.key()))
            continue;
        if (drop)
            drop(it.value());
        it.value()->hide();
        // Leaving the parent takes the card out of the form's layout and children at once, though
        // its deletion waits for the event loop.
        it.value()->setParent(nullptr);
        it.value()->deleteLater();
    }
    cards = kept;
}

ChoicePickerDialog* typePicker(QWidget* addCustom) {
    auto* picker =
        new ChoicePickerDialog(QStringLiteral("Select Requirement Type"), QStringLiteral("Search Requirement Type"),
                               QString(), PlainDialog::Options{.buttonBar = true});
    auto* emptyView = new QWidget;
    auto* emptyColumn = new QVBoxLayout(emptyView);
    // The layout makes addCustom a child of the empty view, so each picker needs a widget of its
    // own.
    emptyColumn->addWidget(addCustom, 0, Qt::AlignHCenter | Qt::AlignTop);
    emptyColumn->addStretch(1);
    picker->setEmptyView(emptyView);
    return picker;
}

// The types pointer is read at each press, so the check uses the list as it is then. The list must
// therefore outlive the dialog or the screen. The scope is copied and stays that of the moment of
// asking.
void askCustomType(
    Screen* screen, const ProjectScope& scope,
    const QList<get_purchase_order_default_request::FinishingTypeList>* types,
    std::function<void(const QString&)> alert,
    std::function<void(QList<get_purchase_order_default_request::FinishingTypeList>&&, const QString&)> added) {
    auto* dialog =
        new TextEntryDialog(QStringLiteral("Enter Requirement Type"), QStringLiteral("Enter Requirement Type"),
                            QString(), QStringLiteral("CLOSE"), QStringLiteral("SUBMIT"));
    QObject::connect(dialog, &TextEntryDialog::firstPressed, dialog, &TextEntryDialog::closeDialog);
    QObject::connect(
        dialog, &TextEntryDialog::secondPressed, screen,
        [screen, scope, types, alert = std::move(alert), added = std::move(added), dialog = QPointer(dialog)] {
            if (!dialog)
                return;
            const QString name = dialog->text();
            if (name.isEmpty()) {
                alert(QStringLiteral("Please enter a requirement type."));
                return;
            }
            if (requirementTypeExists(*types, name)) {
                alert(QStringLiteral("Entered requirement type already exists. Please enter new requirement type or "
                                     "select from a requirement type list."));
                return;
            }
            // The service takes the new type's name as grade_name.
            const Fields fields{{QStringLiteral("user_id"), screen->userId()},
                                {QStringLiteral("project_id"), scope.projectId},
                                {QStringLiteral("grade_name"), name},
                                {QStringLiteral("towar_id"), scope.towarId}};
            // The handler can run again after a refusal, so added is copied into the reply and not
            // moved.
            Api::act<ResponsePurchaseDefaultOrderRequest>(
                screen, QStringLiteral("set-po-grade"), fields,
                [added, name, dialog](ResponsePurchaseDefaultOrderRequest&& r) {
                    // The user may have closed the dialog before the reply came. The new list is
                    // still passed on, because the service has added the type by then.
                    if (dialog)
                        dialog->closeDialog();
                    added(std::move(r.finishing_type_list), name);
                });
        });
    screen->navigator()->pushDialog(dialog);
}

} // namespace RequirementRows
