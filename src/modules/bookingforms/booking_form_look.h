#pragma once

#include <QString>
#include <QValidator>
#include <functional>

#include "modules/bookingforms/booking_rules.h"
#include "ui/widgets/tap_card.h"

class AppText;
class ChooserField;
class QIcon;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QLabel;
class QPushButton;

// The pieces the booking screens' rows are made of.
namespace BookingFormLook {
// A label 230 wide (its control's buddy) and the control filling the rest of the row.
QWidget* row(const QString& label, QWidget* control);
// A one-line field in the light grey box, 45 high, named by its hint.
QLineEdit* field(const QString& objectName, const QString& hint);
// A chooser in the same grey box and as high, named by its hint, `mark` at its right end.
ChooserField* chooser(const QString& objectName, const QString& hint, const QIcon& mark);
// A text box `lines` lines high in the same grey box, named by its hint; Tab leaves it.
QPlainTextEdit* textBox(const QString& objectName, const QString& hint, int lines);
// A 40-pixel check box named by its row's label.
QCheckBox* checkBox(const QString& objectName, const QString& label);
// Draws a check box black, or grey while a tap on it would do nothing.
void setCheckBoxInk(QCheckBox* box, bool black);
// A grey tile 65 high: a title over the chosen names; one tap target named by `name`.
TapCard* tile(const QString& objectName, const QString& name, const QString& title, AppText** value);
// The buyer's mobile number: digits only, at most 10, with the count typed ("4/10") beside the field.
struct MobileRow {
    QWidget* row = nullptr;
    QLineEdit* field = nullptr;
};
MobileRow mobileRow();
// The buyer's rows of the booking and membership forms, filled from a reservation where it gives a value.
struct BuyerRows {
    QLineEdit* name = nullptr;
    QLineEdit* email = nullptr;
    QLineEdit* mobile = nullptr;
    QPlainTextEdit* remark = nullptr;
    void fill(const BookingRules::BuyerPrefill& p) const;
};
// The forms' bar: a black rule, the total (`totals`), then RESERVE and PROCEED side by side.
struct ReserveBar {
    QWidget* bar = nullptr;
    QPushButton* reserve = nullptr;
    QPushButton* proceed = nullptr;
};
ReserveBar reserveBar(QWidget* totals, std::function<void()> reserve, std::function<void()> proceed);
// Asks "reserve a flat?" and runs `reserve` on YES while `form` is still open.
void askToReserve(QWidget* form, std::function<void()> reserve);
} // namespace BookingFormLook

// A tap row with a round mark, green and ticked while it is chosen: a radio tile (`role` RadioButton), a charge or a
// parking place (CheckBox, any of several). Named by its text; checked while ticked.
class RingTile final : public TapCard {
    Q_OBJECT
public:
    RingTile(const QString& objectName, const QString& text, QAccessible::Role role, int markSize = 30,
             QWidget* parent = nullptr);
    void setTicked(bool ticked);
    bool isTicked() const { return isChosen(); }

private:
    QLabel* m_mark;
};

// A picker's row: its title over the chosen names (its placeholder while none is chosen), one tap target named
// by `name`.
class PickerTile final : public TapCard {
    Q_OBJECT
public:
    PickerTile(const QString& objectName, const QString& name, const QString& title, const QString& placeholder,
               QWidget* parent = nullptr);
    void setChosen(const QString& names);

private:
    AppText* m_value;
    QString m_placeholder;
};

// Keeps the digits of what is typed or pasted, at most `maxDigits` of them; for an amount also the point, commas,
// blanks and rupee sign the form writes amounts with ("₹ 12,34,567.50").
class DigitsValidator final : public QValidator {
    Q_OBJECT
public:
    enum class Kind { Digits, Amount };
    explicit DigitsValidator(int maxDigits, Kind kind = Kind::Digits, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

private:
    int m_maxDigits;
    Kind m_kind;
};
