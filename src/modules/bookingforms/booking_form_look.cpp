/*
 * Builds the styled inputs, tiles and button bar of the booking screens and filters the numbers
 * typed into them. The widgets returned by reserveBar, tile and mobileRow have no parent yet, so
 * the caller takes them over by placing them in a layout. boxLook gives tile and PickerTile the
 * same grey box, while mobileRow ties a field to a DigitsValidator and a live count. RingTile
 * keeps its choice in the TapCard base and redraws its mark from it; PickerTile only shows the
 * names it is handed.
 */
#include "modules/bookingforms/booking_form_look.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/message_alert.h"
#include "ui/parts/bottom_buttons.h"
#include "ui/parts/form_fields.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"

namespace {
const QColor kBox(0xf2, 0xf2, 0xf2);

// The sheet selects by object name, so the border and background stay on this widget and do not
// spread to the labels inside it. Renaming the widget later would lose the look.
// WA_StyledBackground makes a plain QWidget subclass paint the sheet's background.
void boxLook(QWidget* w, const QString& objectName) {
    w->setObjectName(objectName);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(u'#' + objectName +
                     QStringLiteral(" { background: #f2f2f2; border: 1px solid #9e9e9e; border-radius: 5px; }"));
    w->setMinimumHeight(65);
}
} // namespace

namespace BookingFormLook {

QWidget* row(const QString& label, QWidget* control) {
    return FormFields::formRow(label, control);
}

QLineEdit* field(const QString& objectName, const QString& hint) {
    QLineEdit* edit = FormFields::textField(objectName, hint);
    edit->setFont(Theme::font(15));
    return edit;
}

ChooserField* chooser(const QString& objectName, const QString& hint, const QIcon& mark) {
    auto* field = new ChooserField(hint);
    field->setObjectName(objectName);
    field->setFont(Theme::font(15));
    FormFields::setFieldLook(field);
    field->setMark(mark);
    return field;
}

QPlainTextEdit* textBox(const QString& objectName, const QString& hint, int lines) {
    auto* box = new QPlainTextEdit;
    box->setObjectName(objectName);
    box->setPlaceholderText(hint);
    box->setAccessibleName(hint);
    box->setTabChangesFocus(true);
    box->setFont(Theme::font(15));
    box->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #f2f2f2; border: 1px solid #9e9e9e; "
                                      "border-radius: 5px; padding: 4px 6px; }"
                                      "QPlainTextEdit:focus { border: 2px solid black; }"));
    // The height comes from the font, so the font has to be set before this line. With a line
    // spacing of 18, three lines give 18 * 3 + 20 = 74 pixels; the 20 leaves room for padding,
    // border and the document's margin.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 20);
    return box;
}

QCheckBox* checkBox(const QString& objectName, const QString& label) {
    auto* box = new QCheckBox;
    box->setObjectName(objectName);
    box->setAccessibleName(label);
    box->setCursor(Qt::PointingHandCursor);
    // No wider than its mark, so a click anywhere on it is a click on the mark.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Besides the colour, this call sets the indicator's sheet and the fixed 40 by 40 size, so a
    // new box is not finished without it.
    setCheckBoxInk(box, true);
    return box;
}

// Changes only how the box looks: it stays enabled and keeps its tick, so the caller has to ignore
// taps itself while the box is grey. It can be called again whenever that state changes.
void setCheckBoxInk(QCheckBox* box, bool black) {
    QPalette ink = box->palette();
    ink.setColor(QPalette::WindowText, black ? QColor(Qt::black) : QColor(0x9e, 0x9e, 0x9e));
    box->setPalette(ink);
    // The sheet sizes the mark only: the theme draws it, with its tick.
    box->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 32px; height: 32px; }"
                                      "QCheckBox:focus { border: 1px dotted black; }"));
    box->setFixedSize(40, 40);
}

// A value that is absent leaves its row as it was, while one that is present but empty clears the
// row. The pointer of a row must be set before a value for it arrives, since it is used without a
// null check.
void BuyerRows::fill(const BookingRules::BuyerPrefill& p) const {
    if (p.remark)
        remark->setPlainText(*p.remark);
    if (p.name)
        name->setText(*p.name);
    if (p.email)
        email->setText(*p.email);
    if (p.mobile)
        mobile->setText(*p.mobile);
}

// The returned buttons belong to the bar through its layout; the pointers are there so that a form
// can reach them, and they die with the bar.
ReserveBar reserveBar(QWidget* totals, std::function<void()> reserve, std::function<void()> proceed) {
    ReserveBar out;
    out.bar = new QWidget;
    out.bar->setObjectName(QStringLiteral("bookingBottomBar"));
    auto* column = new QVBoxLayout(out.bar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* rule = new QFrame;
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background: black; border: none;"));
    column->addWidget(rule);
    column->addWidget(totals);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    out.reserve = BottomButtons::bottomButton(QStringLiteral("RESERVE"), std::move(reserve));
    // Outside a QDialog auto-default is off, and Enter on a focused push button would then do
    // nothing. The same goes for PROCEED below.
    out.reserve->setAutoDefault(true);
    out.proceed = BottomButtons::bottomButton(QStringLiteral("PROCEED"), std::move(proceed));
    out.proceed->setAutoDefault(true);
    buttons->addWidget(out.reserve, 1);
    buttons->addWidget(out.proceed, 1);
    column->addLayout(buttons);
    return out;
}

TapCard* tile(const QString& objectName, const QString& name, const QString& title, AppText** value) {
    auto* card = new TapCard;
    boxLook(card, objectName);
    card->setRadius(5);
    card->setAccessibleName(TextFilter::named(name, QStringLiteral("Choice")));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(2);
    auto* heading = new AppText(title, 15);
    heading->setSingleLine(true);
    column->addWidget(heading);
    auto* line = new AppText(QString(), 14, QColor(0x42, 0x42, 0x42));
    line->setSingleLine(true);
    line->setObjectName(objectName + QStringLiteral("Value"));
    column->addWidget(line);
    // The caller writes the chosen names through this pointer. The card owns the label, so the
    // pointer is good only while the card lives; passing null is allowed when the line is not
    // needed.
    if (value)
        *value = line;
    return card;
}

MobileRow mobileRow() {
    MobileRow m;
    m.field = field(QStringLiteral("mobileField"), QStringLiteral("Enter mobile number"));
    m.field->setInputMethodHints(Qt::ImhDigitsOnly);
    TextFilter::install(m.field, new DigitsValidator(10));
    m.row = new QWidget;
    auto* line = new QHBoxLayout(m.row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m.field, 1);
    auto* count = new AppText(QStringLiteral("0/10"), 13, Theme::grey);
    count->setObjectName(QStringLiteral("mobileCount"));
    line->addWidget(count);
    // The validator drops everything but digits, so the text's size is the digit count: pasting
    // "98765 43210" shows "10/10". The limit of 10 stands in the validator, the starting text and
    // here, and the three must change together. With the label as context, the connection ends
    // when the label goes.
    QObject::connect(m.field, &QLineEdit::textChanged, count, [count](const QString& digits) {
        count->setFullText(QString::number(digits.size()) + QStringLiteral("/10"));
    });
    return m;
}

// The callback usually reaches into the form, so a weak pointer is checked when YES is pressed,
// not when the question is asked. NO carries an empty action and leaves the form untouched.
void askToReserve(QWidget* form, std::function<void()> reserve) {
    showAlert(form, QStringLiteral("Are you sure, you want to reserve a flat?."),
              {{QStringLiteral("YES"),
                [guard = QPointer<QWidget>(form), reserve = std::move(reserve)] {
                    if (guard)
                        reserve();
                }},
               {QStringLiteral("NO"), {}}},
              1);
}

} // namespace BookingFormLook

RingTile::RingTile(const QString& objectName, const QString& text, QAccessible::Role role, int markSize,
                   QWidget* parent)
    : TapCard(parent) {
    setObjectName(objectName);
    setChoice(role);
    setAccessibleName(TextFilter::named(text, QStringLiteral("Choice")));
    setRadius(4);
    // The 12 is the layout's top and bottom margin of 6 each. The default mark of 30 gives 42; a
    // mark of 20 gives 32, which is raised to 40.
    setMinimumHeight(std::max(40, markSize + 12));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(6, 6, 6, 6);
    m_mark = new QLabel;
    m_mark->setFixedSize(markSize, markSize);
    m_mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(m_mark);
    line->addSpacing(8);
    auto* label = new AppText(text, 15);
    label->setSingleLine(true);
    line->addWidget(label, 1);
    // setTicked returns early when nothing changes, so the tile is first made chosen. Without this
    // the following call could be skipped and the mark would start with no picture.
    setChosen(true);
    setTicked(false);
}

// The choice itself lives in the base, where isTicked reads it, so mark and state cannot drift
// apart as long as changes go through here. The picture is drawn at the mark's fixed width.
void RingTile::setTicked(bool ticked) {
    if (ticked == isChosen())
        return;
    setChosen(ticked);
    const int size = m_mark->width();
    m_mark->setPixmap(ticked ? Glyph::pixmap(Glyph::Kind::CircleTicked, QColor(0x2E, 0x7D, 0x32), size)
                             : Glyph::pixmap(Glyph::Kind::Circle, Theme::grey, size));
}

PickerTile::PickerTile(const QString& objectName, const QString& name, const QString& title, const QString& placeholder,
                       QWidget* parent)
    : TapCard(parent)
    , m_placeholder(placeholder) {
    boxLook(this, objectName);
    setRadius(5);
    setAccessibleName(TextFilter::named(name, QStringLiteral("Choice")));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(2);
    auto* heading = new AppText(title, 13, QColor(0x42, 0x42, 0x42));
    heading->setSingleLine(true);
    column->addWidget(heading);
    m_value = new AppText(placeholder, 15, Theme::grey);
    m_value->setSingleLine(true);
    m_value->setObjectName(objectName + QStringLiteral("Value"));
    column->addWidget(m_value);
}

// Takes text and hides the base's setter of the same name, so the card's own chosen state does not
// change. An empty string brings back the grey placeholder, but the accessible description then
// becomes empty and does not repeat the placeholder.
void PickerTile::setChosen(const QString& names) {
    m_value->setFullText(names.isEmpty() ? m_placeholder : names);
    m_value->setColor(names.isEmpty() ? Theme::grey : Qt::black);
    setAccessibleDescription(names);
}

DigitsValidator::DigitsValidator(int maxDigits, Kind kind, QObject* parent)
    : QValidator(parent)
    , m_maxDigits(maxDigits)
    , m_kind(kind) {}

// Rewrites the text in place and answers only Acceptable or Invalid, so an empty field is
// acceptable too. As an amount, "Rs. 4000" loses its letters, the point and the blank, since no
// digit or kept character precedes them, and becomes "4000". In "1.2.3" the second point goes,
// giving "1.23". Digits after the point count towards the maximum.
QValidator::State DigitsValidator::validate(QString& input, int& pos) const {
    QString kept;
    int digits = 0;
    int before = 0;
    bool point = false;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        // Compares with ASCII digits on purpose of range: digits of other scripts are dropped,
        // which QChar::isDigit would let through.
        const bool digit = c >= u'0' && c <= u'9';
        // Commas and blanks between the parts, one decimal point after a digit: "Rs. 4000" must not read as 0.4.
        const bool amountMark =
            c == u'₹' || ((c == u',' || c == u' ') && !kept.isEmpty()) || (c == u'.' && digits > 0 && !point);
        if (!digit && !(m_kind == Kind::Amount && amountMark))
            continue;
        point = point || c == u'.';
        kept += c;
        digits += digit ? 1 : 0;
        // Counts the kept characters left of the cursor, so the cursor stays by the same
        // character. For "a12b3" with the cursor at 4, the text becomes "123" and the cursor moves
        // to 2.
        if (i < pos)
            ++before;
    }
    // A key that would make the number longer does nothing.
    if (digits > m_maxDigits)
        return Invalid;
    // Text and cursor are written only once the length has passed. A paste with too many digits is
    // refused whole, not cut to fit.
    input = kept;
    pos = before;
    return Acceptable;
}
