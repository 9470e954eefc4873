#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "core/project_scope.h"
#include "core/records/get_purchase_order_default_request.h"

class ChoicePickerDialog;
class RequirementRowCard;
class Screen;
class QWidget;

// What the two forms of purchase-order rows share: the request form and the approval desk.
namespace RequirementRows {

// Keeps one card per row id: `make` builds the card of a row that has none, `show` places and fills each card in
// row order, `drop` hears of a card whose row went. A dropped card may be the sender of the tap that removed its
// row: it is deleted once that has returned.
void syncCards(QHash<QString, RequirementRowCard*>& cards, const QList<POformDataArrayList>& rows,
               const std::function<RequirementRowCard*(qsizetype, const POformDataArrayList&)>& make,
               const std::function<void(qsizetype, RequirementRowCard*, const POformDataArrayList&)>& show,
               const std::function<void(RequirementRowCard*)>& drop = {});

// The requirement-type picker; `addCustom` stands where no type matches the search.
ChoicePickerDialog* typePicker(QWidget* addCustom);

// Asks for a custom requirement type. An empty name, or one of `types` in any letter case, is refused through
// `alert`; a new one is sent ("set-po-grade") and, once added, the entry dialog closes and `added` gets the
// service's type list and the name. The dialog stays open until then, so a refusal keeps what was typed.
void askCustomType(
    Screen* screen, const ProjectScope& scope,
    const QList<get_purchase_order_default_request::FinishingTypeList>* types,
    std::function<void(const QString&)> alert,
    std::function<void(QList<get_purchase_order_default_request::FinishingTypeList>&&, const QString&)> added);

} // namespace RequirementRows
