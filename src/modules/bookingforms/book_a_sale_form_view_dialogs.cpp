// The book-a-sale form's pickers and dialogs: flats, finishing type, broker, the stamp-duty basis, the other
// charges and the parking places.
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "core/number_format.h"
#include "modules/bookingforms/book_a_sale_form_view.h"
#include "modules/bookingforms/booking_form_look.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/expandable_tile.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

using namespace get_flat_list_by_project;

namespace {

// A dialog that only its buttons close.
PlainDialog::Options buttonsOnly() {
    PlainDialog::Options options;
    // The basis and charges dialogs use these options, so they close through CANCEL or SUBMIT,
    // whose shared handler also updates the charge names and the totals. The parking picker keeps
    // the default options.
    options.closesOnOutsideTap = false;
    return options;
}

QWidget* band(const QString& title) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("chargeBand"));
    w->setAttribute(Qt::WA_StyledBackground);
    // The rule names the widget, so the grey stays on the band; a bare declaration would pass down
    // to the label inside it as well.
    w->setStyleSheet(QStringLiteral("#chargeBand { background: #e0e0e0; }"));
    auto* line = new QHBoxLayout(w);
    line->setContentsMargins(10, 6, 10, 6);
    line->addWidget(new AppText(title, 15, Qt::black, Qt::AlignLeft, QFont::DemiBold));
    return w;
}

QWidget* divider() {
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #d0d0d0; border: none;"));
    return line;
}

// Enter in a dialog's field is the field's own: it never reaches the dialog's default button.
class EnterKeeper final : public QObject {
public:
    EnterKeeper(QLineEdit* field, std::function<void()> onEnter)
        : QObject(field)
        , m_onEnter(std::move(onEnter)) {
        // The field is the parent of this object and so deletes it, which is why callers can write
        // a bare `new EnterKeeper(...)` and keep no pointer.
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sees the key before the field does. Returning true ends it here, so the
        // field's own returnPressed does not fire for this key either; whatever Enter should do
        // has to be in `onEnter`.
        if (event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(event))) {
            m_onEnter();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onEnter;
};

// Keeps a dialog's scrolling content within the window as the window changes. Its height is at most
// `heightShare` of the window's less `reserve` (the title and buttons around it): as high as its content needs, or,
// with `fill`, that whole height; with `widthShare` > 0 it takes that share of the window's width.
class FitToWindow final : public QObject {
public:
    // Two worked shapes. {1.0, 200, false, 0} in a window 800 high gives a limit of 600, and
    // content 396 high gets 396 + 4 = 400. {2.0 / 3, 110, true, 0.5} in a window of 1000 by 1000
    // gives a height of 666 - 110 = 556, filled whatever the content, and a width of 500.
    struct Shape {
        double heightShare;
        int reserve;
        bool fill;
        double widthShare;
    };
    FitToWindow(QWidget* dialog, QScrollArea* scroll, Shape shape)
        : QObject(dialog)
        , m_scroll(scroll)
        , m_shape(shape) {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            const QSize window = static_cast<QWidget*>(watched)->size();
            // A share of 0 leaves the width the caller has set on the scroll area. Otherwise the
            // width is never under 360, even where that is more than the share.
            if (m_shape.widthShare > 0)
                m_scroll->setFixedWidth(std::max(360, int(window.width() * m_shape.widthShare)));
            // The floor of 120 also keeps the clamp below valid, as its upper bound must not be
            // under its lower one: a window 250 high with 200 reserved would leave 50, and the
            // limit becomes 120.
            const int limit = std::max(120, int(window.height() * m_shape.heightShare) - m_shape.reserve);
            // The content's height is read anew at each resize. A scroll area without content
            // counts as 0 and ends up 120 high unless `fill` is set.
            const int wanted = m_scroll->widget() ? m_scroll->widget()->sizeHint().height() + 4 : 0;
            m_scroll->setFixedHeight(m_shape.fill ? limit : std::clamp(wanted, 120, limit));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QScrollArea* m_scroll;
    Shape m_shape;
};

// At least 100 wide, and as wide as its grouped amount needs: a cut figure reads as another.
void fitChargeAmount(QLineEdit* field) {
    // Padding, the focused outline and the field's own margins either side.
    constexpr int room = 2 * (10 + 2 + 2) + 2;
    const auto fit = [field] {
        field->setFixedWidth(std::max(100, field->fontMetrics().horizontalAdvance(field->text()) + room));
    };
    // textChanged fires for setText as well as for typing, so an amount put in by the code is
    // fitted too. The first call below sizes the field before any change.
    QObject::connect(field, &QLineEdit::textChanged, field, fit);
    fit();
}
} // namespace

// ---- pickers

const QList<BookaSaleFormView::Choice>& BookaSaleFormView::choicesOf(Picker kind) const {
    // Whatever is not Flats or Finishing falls through to the brokers, None included, so a caller
    // for whom None matters has to test for it, as the switch in tapChoice does. The reference is
    // to the member itself, not to a copy.
    return kind == Picker::Flats ? m_flatChoices : kind == Picker::Finishing ? m_finishingChoices : m_brokerChoices;
}

void BookaSaleFormView::openPicker(Picker kind) {
    const QString title = kind == Picker::Flats       ? QStringLiteral("Flat No.")
                          : kind == Picker::Finishing ? QStringLiteral("Finishing Type")
                                                      : QStringLiteral("Broker");
    auto* picker = new ChoicePickerDialog(title, QStringLiteral("Search"), QString());
    picker->setCloseText(QStringLiteral("SUBMIT"));
    // Flats and finishing types narrow as the search is typed, brokers when it is submitted.
    picker->setSearchOnEnter(kind == Picker::Brokers);
    // The dialog knows rows, the form knows positions in the choices, and m_shown translates
    // between them. A new picker starts with the full list, whatever the last search left.
    m_shown = allChoices(choicesOf(kind).size());
    connect(picker, kind == Picker::Brokers ? &ChoicePickerDialog::searchSubmitted : &ChoicePickerDialog::searchEdited,
            this, [this, kind](const QString& search) {
                QStringList names;
                // The names are collected in the order of the choices, so that a position in
                // `names` is also a position in choicesOf(kind).
                for (const Choice& c : choicesOf(kind))
                    names << c.name;
                m_shown = narrowChoices(names, search, m_shown, 1);
                refreshPicker();
            });
    connect(picker, &ChoicePickerDialog::entryTapped, this, &BookaSaleFormView::tapChoice);
    // refreshPicker reads both the picker and its kind, so they are set before it is called; the
    // entries are then in place when the dialog is pushed.
    m_picker = picker;
    m_pickerKind = kind;
    refreshPicker();
    navigator()->pushDialog(picker);
}

void BookaSaleFormView::tapChoice(int shownRow) {
    const QList<Choice>& choices = choicesOf(m_pickerKind);
    // With m_shown holding {2, 5}, a tap on row 1 means choice 5. The last test covers a position
    // that lies beyond the present choices.
    if (shownRow < 0 || shownRow >= m_shown.size() || m_shown.at(shownRow) >= choices.size())
        return;
    const QString id = choices.at(m_shown.at(shownRow)).id;
    switch (m_pickerKind) {
    case Picker::Flats:
        // Flats are a multiple choice: a second tap takes the flat out again. For finishing types
        // and brokers a tap on the current one returns early and changes nothing.
        if (m_selectedFlatIds.contains(id))
            m_selectedFlatIds.removeAll(id);
        else
            m_selectedFlatIds << id;
        // The prices follow at the next recalculation.
        m_flatAreaTotal = BookingRules::chosenArea(m_selectedFlatIds, m_flatList);
        // The area is summed again from all the chosen flats rather than adjusted by the tapped
        // one, so it cannot drift from the selection.
        m_flatArea->setText(BookingRules::areaText(m_flatAreaTotal));
        break;
    case Picker::Finishing:
        if (id == m_finishingTypeId)
            return;
        m_finishingTypeId = id;
        for (const FinishingBookList& f : std::as_const(m_finishingRecords))
            if (textOf(f.mst_finishing_id) == id) {
                m_finishingTypeName = textOf(f.mst_finishing_name);
                break;
            }
        break;
    case Picker::Brokers:
        if (id == m_selectedBrokerId)
            return;
        m_selectedBrokerId = id;
        for (const BorkerList& broker : std::as_const(m_brokerRecords))
            if (textOf(broker.broker_id) == id) {
                // A newly chosen broker brings its own percentage, which replaces what the field
                // held. Tapping the same broker again returned above, so a percentage typed by
                // hand survives that.
                m_brokerPercentage->setText(textOf(broker.brokerage_percent));
                break;
            }
        break;
    case Picker::None:
        return;
    }
    redraw();
    // The picker stays open after a tap, so its marks are drawn again here; for flats this lets
    // several be picked in one visit.
    refreshPicker();
}

void BookaSaleFormView::refreshPicker() {
    if (!m_picker)
        return;
    const QList<Choice>* choices = &choicesOf(m_pickerKind);
    QList<ChoicePickerDialog::Entry> entries;
    entries.reserve(m_shown.size());
    for (int i : std::as_const(m_shown)) {
        // Positions that no longer exist are passed over instead of being read out of range, the
        // same bound that tapChoice tests.
        if (i >= choices->size())
            continue;
        const Choice& c = choices->at(i);
        const bool marked = m_pickerKind == Picker::Flats       ? m_selectedFlatIds.contains(c.id)
                            : m_pickerKind == Picker::Finishing ? c.id == m_finishingTypeId
                                                                : c.id == m_selectedBrokerId;
        entries.append({c.name, {}, marked});
    }
    m_picker->setEntries(entries);
}

// ---- stamp duty

void BookaSaleFormView::addCancelSubmit(PlainDialog* dialog) {
    // The dialog is held weakly because the handler is stored in its buttons and runs later: if
    // the dialog has gone by the time the updates are done, there is nothing left to close.
    QPointer<PlainDialog> guard(dialog);
    // Both keep what was changed in the dialog.
    auto done = [this, guard] {
        updaterecords();
        customChargesCalculation();
        if (guard)
            guard->closeDialog();
    };
    QPushButton* cancel = dialog->addButton(QStringLiteral("CANCEL"), done);
    QPushButton* submit = dialog->addButton(QStringLiteral("SUBMIT"), done);
    dialog->setCancelButton(cancel);
    dialog->setDefaultButton(submit);
}

void BookaSaleFormView::tapStampDuty() {
    // The box shows the state; a tap decides what becomes of it.
    if (m_agreement->text().isEmpty()) {
        // Without an agreement value the tap has no effect: the flag stays as it was and the form
        // is redrawn from it.
        redraw();
        return;
    }
    if (m_isStampDutyIncluded) {
        m_isStampDutyIncluded = false;
        redraw();
        customChargesCalculation();
    } else if (!m_market->text().isEmpty()) {
        // A market value makes two bases possible, so the user is asked which one counts. Without
        // one, the branch below switches the duty on at once and leaves the basis alone.
        openBasisDialog();
    } else {
        m_isStampDutyIncluded = true;
        redraw();
        customChargesCalculation();
    }
}

void BookaSaleFormView::openBasisDialog() {
    // The flag is set before the question is asked and neither button takes it back, so stamp duty
    // stays included after CANCEL too; another tap on the box switches it off.
    m_isStampDutyIncluded = true;
    redraw();
    auto* dialog = new PlainDialog(QStringLiteral("Stamp Duty Calculation on"), buttonsOnly());
    dialog->setObjectName(QStringLiteral("basisDialog"));
    auto* list = new QWidget;
    list->setFixedWidth(300);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(16, 0, 16, 0);
    column->setSpacing(0);
    // The handlers share one list because the first is connected before the second row exists. A
    // copy captured at that moment would be empty, and a tap could not update the ticks of both
    // rows.
    auto rows = std::make_shared<QList<RingTile*>>();
    const QStringList options{QStringLiteral("Flat Agreement Value"), QStringLiteral("Flat Market Value")};
    // The index is what m_stampDutyBasis stores: 0 for the agreement value, 1 for the market
    // value. Changing the order of the options would change the meaning of the stored number.
    for (qsizetype basis = 0; basis < options.size(); ++basis) {
        auto* row = new RingTile(QStringLiteral("basisOption"), options.at(basis), QAccessible::RadioButton);
        row->setTicked(m_stampDutyBasis == basis);
        connect(row, &TapCard::tapped, this, [this, basis, rows] {
            m_stampDutyBasis = basis;
            for (qsizetype i = 0; i < rows->size(); ++i)
                rows->at(i)->setTicked(i == basis);
            // The choice takes effect with the tap, while the dialog is still open, and does not
            // wait for SUBMIT.
            customChargesCalculation();
        });
        rows->append(row);
        column->addWidget(row);
        column->addWidget(divider());
    }
    dialog->setContent(list);
    addCancelSubmit(dialog);
    m_basisDialog = dialog;
    navigator()->pushDialog(dialog);
}

// ---- other charges

void BookaSaleFormView::updaterecords() {
    m_selectedChargeNames = BookingRules::chargeNames(m_addedToFlatValueCharges, m_oneTimeCharges);
    redraw();
}

void BookaSaleFormView::openCharges() {
    // The dialog needs a chosen flat and at least one charge in either group; each gap has its own
    // message, and the flat is asked for first.
    if (m_selectedFlatIds.isEmpty()) {
        showMessageAlert(this, QStringLiteral("Please select flat no from a flat list."));
        return;
    }
    if (m_addedToFlatValueCharges.isEmpty() && m_oneTimeCharges.isEmpty()) {
        showMessageAlert(this, QStringLiteral("Please set other charges from admin panel."));
        return;
    }
    auto* dialog = new PlainDialog(QStringLiteral("OTHER CHARGES"), buttonsOnly());
    dialog->setObjectName(QStringLiteral("chargesDialog"));
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The rows hold plain pointers to widgets of the previous charges dialog, so all three lists
    // are emptied before new ones are added.
    m_chargeRows.clear();
    m_addedToFlatValueControllers.clear();
    m_oneTimeChargeControllers.clear();
    auto addRows = [&](const QList<SharedCharge>& charges, bool oneTime) {
        for (const SharedCharge& charge : charges) {
            auto* row = new QWidget;
            row->setMinimumHeight(120);
            auto* rowColumn = new QVBoxLayout(row);
            rowColumn->setContentsMargins(10, 6, 10, 6);
            ChargeRow entry;
            // The row shares the charge object with the form's own lists. Edits in the dialog
            // therefore reach the form directly, with nothing to copy back on SUBMIT and nothing
            // to restore on CANCEL.
            entry.charge = charge;
            entry.oneTime = oneTime;
            entry.ring = new RingTile(QStringLiteral("chargeRing"), textOf(charge->name), QAccessible::CheckBox);
            connect(entry.ring, &TapCard::tapped, this, [this, charge] {
                // The choice is kept as the text "true" or "false", and isChosen reads it back.
                // The rows are redrawn for the new tick before the totals are recalculated.
                charge->selected = BookingRules::isChosen(*charge) ? QStringLiteral("false") : QStringLiteral("true");
                redrawCharges();
                customChargesCalculation();
            });
            rowColumn->addWidget(entry.ring);
            auto* amountLine = new QHBoxLayout;
            amountLine->setContentsMargins(44, 0, 0, 0);
            amountLine->addWidget(new AppText(QStringLiteral("₹"), 15));
            QLineEdit* field = BookingFormLook::field(QStringLiteral("chargeAmountField"), QStringLiteral("Rs. 0"));
            fitChargeAmount(field);
            // One-time amounts are stored with every key, while the form's totals wait for Enter
            // or a button. The other group is stored on Enter, since its redraw writes the amount
            // back grouped and would reshape it during typing. textEdited ignores setText, so that
            // redraw does not come back here.
            if (oneTime)
                connect(field, &QLineEdit::textEdited, this, [this, charge](const QString& typed) {
                    charge->value = typed;
                    redrawCharges();
                });
            new EnterKeeper(field, [this, charge, field] { submitCharge(charge, field); });
            amountLine->addWidget(field);
            auto* unit = new AppText(textOf(charge->unit), 14);
            amountLine->addWidget(unit);
            amountLine->addStretch(1);
            entry.amount = new AppText(QString(), 15, Qt::black, Qt::AlignRight | Qt::AlignVCenter);
            entry.amount->setObjectName(QStringLiteral("chargeAmount"));
            amountLine->addWidget(entry.amount);
            rowColumn->addLayout(amountLine);
            column->addWidget(row);
            column->addWidget(divider());
            (oneTime ? m_oneTimeChargeControllers : m_addedToFlatValueControllers) << field;
            // Fields and rows are appended in the same pass and order. redrawCharges relies on
            // this, as it finds the field of a row by counting within its group.
            m_chargeRows << entry;
        }
    };
    column->addWidget(band(QStringLiteral("Added to Flat Value")));
    addRows(m_addedToFlatValueCharges, false);
    column->addWidget(band(QStringLiteral("One Time Charges")));
    addRows(m_oneTimeCharges, true);
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("chargesScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(rows);
    scroll->setFixedWidth(300);
    new FitToWindow(dialog, scroll, {1.0, 200, false, 0});
    dialog->setContent(scroll);
    addCancelSubmit(dialog);
    m_chargesDialog = dialog;
    // The dialog pointer has to be set first, since redrawCharges returns without one. This call
    // fills the fields, ticks and amounts before the dialog appears.
    redrawCharges();
    navigator()->pushDialog(dialog);
}

void BookaSaleFormView::submitCharge(const SharedCharge& charge, QLineEdit* field) {
    QString typed = field->text();
    // The field may show a grouped amount, so separators and spaces are removed before storing:
    // "3,00,000" is kept as "300000".
    typed.remove(u',');
    typed.removeIf([](QChar c) { return c.isSpace(); });
    // An emptied field does not clear the charge: the old value stays and the redraw below puts it
    // back into the field.
    if (!typed.isEmpty())
        charge->value = typed;
    redrawCharges();
    customChargesCalculation();
}

void BookaSaleFormView::redrawCharges() {
    if (!m_chargesDialog)
        return;
    // Built once for all rows, so that every amount in this pass is worked out from the same state
    // of the form.
    const BookingRules::ChargeContext context = chargeContext();
    // Each group has its own counter. With two flat-value charges and one one-time charge, rows 0
    // and 1 take flat-value fields 0 and 1, and row 2 takes one-time field 0. Past the end value()
    // gives null, which the test on `field` below catches.
    qsizetype added = 0, oneTime = 0;
    for (const ChargeRow& row : std::as_const(m_chargeRows)) {
        QLineEdit* field =
            row.oneTime ? m_oneTimeChargeControllers.value(oneTime++) : m_addedToFlatValueControllers.value(added++);
        row.ring->setTicked(BookingRules::isChosen(*row.charge));
        // The field always shows the stored value: grouped in the flat-value group, as stored in the other.
        const QString value = textOf(row.charge->value);
        const std::optional<double> number = parseNumber(value);
        // A value that does not parse as a number is shown as stored in either group, so nothing
        // is hidden by a failed parse.
        const QString shown = row.oneTime || !number ? value : currencyFormatWothoutSymbol(*number);
        if (field) {
            setFieldText(field, shown);
            // Named with what it shows, as a screen reader reads a figure: "Parking, 3,00,000.00".
            const QString name = TextFilter::shown(textOf(row.charge->name), false);
            field->setAccessibleName(shown.isEmpty() ? name : name + u", " + TextFilter::shown(shown, false));
        }
        // A charge for which no amount can be worked out gets a blank, which is distinct from a
        // computed zero.
        const std::optional<double> amount = BookingRules::chargeAmount(*row.charge, context);
        row.amount->setFullText(amount ? currencyFormat(*amount) : QString());
    }
}

// ---- parking

void BookaSaleFormView::tapParking() {
    // Without podiums there are no places to give, so parking cannot be switched and the form is
    // redrawn from the unchanged flag.
    if (m_podiumRecords.isEmpty()) {
        redraw();
        return;
    }
    const bool on = !m_isParkingIncluded;
    for (const QList<SharedCharge>* list : {&m_addedToFlatValueCharges, &m_oneTimeCharges})
        for (const SharedCharge& charge : *list)
            if (charge->charges_id == QLatin1String("4")) {
                // The charge with id "4" follows the parking choice, so its amount comes and goes
                // with it. The break leaves the inner loop alone: the first such charge in each of
                // the two groups is set.
                charge->selected = on ? QStringLiteral("true") : QStringLiteral("false");
                break;
            }
    // This redraws the form while m_isParkingIncluded still has its old value, which is why redraw
    // is called again once the flag and the fields are up to date.
    updaterecords();
    m_isParkingIncluded = on;
    if (!on) {
        // The chosen places stay for switching parking on again.
        m_parkingSerialNos.clear();
        // With the count empty, openParkingPicker returns at once, so a new count has to be
        // entered before places can be picked again.
        m_parkingCount->clear();
    }
    redraw();
    customChargesCalculation();
}

void BookaSaleFormView::openParkingPicker() {
    if (m_parkingCount->text().isEmpty())
        return;
    auto* dialog = new PlainDialog(QStringLiteral("SELECT PARKING PLACE"));
    dialog->setObjectName(QStringLiteral("parkingDialog"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(divider());
    auto* list = new QWidget;
    auto* entries = new QVBoxLayout(list);
    entries->setContentsMargins(8, 0, 8, 0);
    entries->setSpacing(0);
    // Places are added to this list as podiums are opened, so each new picker starts with none.
    m_placeRows.clear();
    for (int i = 0; i < m_podiumRecords.size(); ++i)
        entries->addWidget(podiumEntry(i));
    entries->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("podiumList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    // The warning is part of the dialog and starts hidden. It appears when OK finds too few
    // places, and goes when its own CLOSE is pressed.
    m_parkingBar = new QWidget;
    m_parkingBar->setObjectName(QStringLiteral("parkingBar"));
    m_parkingBar->setAttribute(Qt::WA_StyledBackground);
    m_parkingBar->setStyleSheet(QStringLiteral("#parkingBar { background: #c62828; }"));
    auto* barLine = new QHBoxLayout(m_parkingBar);
    barLine->setContentsMargins(12, 6, 6, 6);
    auto* barText =
        new AppText(QStringLiteral("Parking allocation should not be less than parking count."), 14, Qt::white);
    barText->setWordWrap(true);
    barLine->addWidget(barText, 1);
    auto* barClose = new QPushButton(QStringLiteral("CLOSE"));
    barClose->setObjectName(QStringLiteral("parkingBarClose"));
    barClose->setCursor(Qt::PointingHandCursor);
    barClose->setFont(Theme::font(14, QFont::Bold));
    barClose->setStyleSheet(QStringLiteral("QPushButton { color: white; background: transparent; border: none; "
                                           "padding: 4px 8px; }"
                                           "QPushButton:focus { border: 1px solid white; }"));
    Theme::declareTextColor(barClose, Qt::white);
    connect(barClose, &QPushButton::clicked, this, [this] { messageAlertAll(false); });
    barLine->addWidget(barClose);
    m_parkingBar->hide();
    column->addWidget(m_parkingBar);

    // Half the window's width and, with its heading and button, at most two thirds of its height.
    new FitToWindow(dialog, scroll, {2.0 / 3, 110, true, 0.5});
    dialog->setContent(content);
    QPushButton* ok = dialog->addButton(QStringLiteral("OK"), [this] {
        bool whole = false;
        const int count = m_parkingCount->text().toInt(&whole);
        // With a count of 3 and 2 places chosen, the bar appears and the picker stays open; with 3
        // chosen it closes. Choosing none at all is accepted, and a count that is not a whole
        // number skips the comparison.
        if (!m_selectedParkingList.isEmpty() && whole && m_selectedParkingList.size() < count) {
            messageAlertAll(true);
            return;
        }
        if (m_parkingDialog)
            m_parkingDialog->closeDialog();
    });
    ok->setObjectName(QStringLiteral("parkingOkButton"));
    dialog->setDefaultButton(ok);
    m_parkingDialog = dialog;
    navigator()->pushDialog(dialog);
}

QWidget* BookaSaleFormView::podiumEntry(int podium) {
    const PodiumList& record = m_podiumRecords.at(podium).record;
    auto* header = new QWidget;
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(8, 10, 8, 10);
    auto* name = new AppText(textOf(record.flat_name), 16, Qt::black, Qt::AlignLeft, QFont::Medium);
    name->setSingleLine(true);
    line->addWidget(name, 1);
    line->addWidget(new AppText(QStringLiteral("Available: ") + record.available, 15));
    auto* places = new QWidget;
    auto* placeColumn = new QVBoxLayout(places);
    placeColumn->setContentsMargins(16, 0, 8, 4);
    placeColumn->setSpacing(0);
    auto* entry = new QWidget;
    auto* column = new QVBoxLayout(entry);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* tile = new ExpandableTile(header, places);
    tile->setTitle(textOf(record.flat_name));
    // A podium's places are made when it is first opened.
    connect(tile, &ExpandableTile::expandedChanged, this, [this, podium, placeColumn](bool open) {
        // A column that has rows was filled at an earlier opening, so closing and opening a podium
        // again does not add its places twice.
        if (!open || placeColumn->count() > 0 || podium >= m_podiumRecords.size())
            return;
        const QList<SharedPlace>& list = m_podiumRecords.at(podium).places;
        for (int i = 0; i < list.size(); ++i) {
            auto* row = new RingTile(QStringLiteral("placeEntry"), textOf(list.at(i)->parking_serial_no),
                                     QAccessible::CheckBox, 26);
            // The handler keeps the two positions and not the place itself; tapPlace looks the
            // place up again and checks both against the lists as they are then.
            connect(row, &TapCard::tapped, this, [this, podium, i] { tapPlace(podium, i); });
            placeColumn->addWidget(row);
            m_placeRows.append({podium, i, row});
        }
        // New tiles start from the stored marks, so places chosen earlier, even in a previous
        // picker, show as ticked at once.
        redrawPlaces();
    });
    column->addWidget(tile);
    column->addWidget(divider());
    return entry;
}

void BookaSaleFormView::redrawPlaces() {
    if (!m_parkingDialog)
        return;
    for (const PlaceRow& row : std::as_const(m_placeRows)) {
        // Tiles are held weakly, so one that has been deleted reads as null and is passed over, as
        // is a position the podium lists no longer have.
        if (!row.tile || row.podium >= m_podiumRecords.size() ||
            row.place >= m_podiumRecords.at(row.podium).places.size())
            continue;
        const SharedPlace& place = m_podiumRecords.at(row.podium).places.at(row.place);
        // Any text in `selected` shows as ticked, whereas tapPlace releases a place only if the
        // text is "true". A place marked with something else therefore stays ticked when tapped.
        row.tile->setTicked(!place->selected.isEmpty());
    }
}

void BookaSaleFormView::tapPlace(int podium, int index) {
    if (podium >= m_podiumRecords.size() || index >= m_podiumRecords.at(podium).places.size())
        return;
    const SharedPlace& place = m_podiumRecords.at(podium).places.at(index);
    bool whole = false;
    const int count = m_parkingCount->text().toInt(&whole);
    if (place->selected.isEmpty()) {
        // With a count of 2 and one place chosen, the next tap is taken; a third finds 2 < 2 false
        // and is refused. A count that is not a whole number refuses every new place.
        if (whole && m_selectedParkingList.size() < count) {
            place->selected = QStringLiteral("true");
            m_selectedParkingList << place;
        } else {
            // A refused tap marks nothing. The picker is closed before the message is shown, so
            // the user returns to the form, where the count can be raised.
            if (m_parkingDialog)
                m_parkingDialog->closeDialog();
            messageAlert();
        }
    } else if (place->selected == u"true") {
        place->selected.clear();
        // The comparison is by id and not by object, so the place is found even if the list holds
        // another object for it.
        m_selectedParkingList.removeIf(
            [&place](const SharedPlace& chosen) { return chosen->mst_parking_id == place->mst_parking_id; });
    }
    // The text is rebuilt from the whole selection, in the order of choosing: "A1" and then "B4"
    // give "A1, B4". After a refusal this produces the text for the unchanged selection.
    QStringList serials;
    for (const SharedPlace& chosen : std::as_const(m_selectedParkingList))
        serials << textOf(chosen->parking_serial_no);
    updateParkingNo(serials.join(QStringLiteral(", ")));
    redrawPlaces();
}

void BookaSaleFormView::updateParkingNo(const QString& serials) {
    m_parkingSerialNos = serials;
    redraw();
}

void BookaSaleFormView::messageAlert() {
    showPlainDialog(this, QStringLiteral("Parking allocation cannot exceed the parking count."),
                    {{QStringLiteral("OK"), {}}});
}

// The bar belongs to the parking dialog, and both callers are buttons within that dialog, so it
// exists whenever they run. The test covers the time before any picker has been opened.
void BookaSaleFormView::messageAlertAll(bool shown) {
    if (m_parkingBar)
        m_parkingBar->setVisible(shown);
}
