#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/records/get_purchase_order_default_request.h"
#include "ui/frame/choice_picker_dialog.h"

class Screen;

// The pickers of a purchase-order row (requirement type, unit, slab) that the request form and the approval desk
// share.
namespace RequirementPickers {

enum class Kind { None, Type, Unit, Slab };

// The one picker a form has open: what it lists and for which row.
struct Open {
    QPointer<ChoicePickerDialog> dialog;
    Kind kind = Kind::None;
    QString row;
};

// What a search in a picker does: it narrows *shown among the names `names` gives at the time; `heard` (may be
// empty) hears each search first.
struct Search {
    QList<int>* shown;
    std::function<QStringList()> names;
    std::function<void(const QString&)> heard = {};
};

// Shows `dialog` on `screen` as `open`, the picker of `kind` for `row`: a search narrows as `search` says, a tap on
// an entry goes to `tapped`, and `refresh` draws the entries, first and after each search.
void show(Screen* screen, Open* open, ChoicePickerDialog* dialog, Kind kind, const QString& row, Search search,
          std::function<void(int)> tapped, std::function<void()> refresh);

// The requirement types at `shown`, the one whose id is `lastType` marked, each with its vendors' count as
// `vendors` + count + ")" (`noCount` standing for a missing count).
QList<ChoicePickerDialog::Entry> typeEntries(const QList<get_purchase_order_default_request::FinishingTypeList>& types,
                                             const QList<int>& shown, const std::optional<QString>& lastType,
                                             const QString& vendors, const QString& noCount);
// The slabs at `shown`, each marked while chosen.
QList<ChoicePickerDialog::Entry> slabEntries(const QList<get_purchase_order_default_request::SlabDetail>& slabs,
                                             const QList<int>& shown);

} // namespace RequirementPickers
