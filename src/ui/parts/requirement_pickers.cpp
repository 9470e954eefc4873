/*
 * Opens a choice dialog for a form and turns records into its entries. The function show connects
 * the search and tap signals, notes the dialog in the form's Open, lets the form draw it, then
 * pushes it. A search rewrites the index list behind Search::shown, and typeEntries and
 * slabEntries build entries from such a list.
 */
#include "ui/parts/requirement_pickers.h"

#include "ui/navigation/navigator.h"
#include "ui/navigation/screen.h"

namespace RequirementPickers {

// The search connection keeps search.shown as a bare pointer, so that list must outlive the dialog
// or the screen.
void show(Screen* screen, Open* open, ChoicePickerDialog* dialog, Kind kind, const QString& row, Search search,
          std::function<void(int)> tapped, std::function<void()> refresh) {
    QObject::connect(dialog, &ChoicePickerDialog::searchEdited, screen,
                     [search = std::move(search), refresh](const QString& text) {
                         // This runs first, so names, asked anew for each search, sees what it
                         // changed.
                         if (search.heard)
                             search.heard(text);
                         *search.shown = narrowChoices(search.names(), text, *search.shown);
                         refresh();
                     });
    QObject::connect(dialog, &ChoicePickerDialog::entryTapped, screen,
                     [tapped = std::move(tapped)](int entry) { tapped(entry); });
    // Filled before the first refresh, which can then find the dialog through open.
    open->dialog = dialog;
    open->kind = kind;
    open->row = row;
    refresh();
    screen->navigator()->pushDialog(dialog);
}

QList<ChoicePickerDialog::Entry> typeEntries(const QList<get_purchase_order_default_request::FinishingTypeList>& types,
                                             const QList<int>& shown, const std::optional<QString>& lastType,
                                             const QString& vendors, const QString& noCount) {
    QList<ChoicePickerDialog::Entry> entries;
    // With shown {2, 5} the second entry is types[5]; value gives a blank record for an index past
    // the end.
    for (int i : shown) {
        const get_purchase_order_default_request::FinishingTypeList t = types.value(i);
        // The vendors text brings the opening bracket: "Vendors (" and "3" give "Vendors (3)".
        entries << ChoicePickerDialog::Entry{t.finishing_name.value_or(QString()),
                                             vendors + t.count.value_or(noCount) + u')',
                                             lastType && t.finishing_id.value_or(QString()) == *lastType};
    }
    return entries;
}

QList<ChoicePickerDialog::Entry> slabEntries(const QList<get_purchase_order_default_request::SlabDetail>& slabs,
                                             const QList<int>& shown) {
    QList<ChoicePickerDialog::Entry> entries;
    for (int i : shown) {
        const get_purchase_order_default_request::SlabDetail slab = slabs.value(i);
        entries << ChoicePickerDialog::Entry{slab.slab_name.value_or(QString()), {}, slab.isSelected()};
    }
    return entries;
}

} // namespace RequirementPickers
