/*
 * Builds the card of one requirement row and carries text between its fields and the form. The
 * constructor lays out the header and the labelled lines and ties the fields' signals straight to
 * signals of the card, which keeps no copy of the row. The form answers by calling display, which
 * writes the row back into the fields. That can happen in the middle of typing, so the plain
 * fields are rewritten only where their text differs. The remaining setters adjust names, input
 * and dates on a card already built.
 */
#include "ui/parts/requirement_row_card.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/rules/request_purchase_order_rules.h"
#include "ui/frame/date_field.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/suggestion_field.h"

namespace {

// The accessible name is the line's label, since the label widget beside the field is not tied to
// it. The object name is the same on every card, so a lookup by it has to start from one card.
QLineEdit* lineField(const QString& name, const QString& label, const QString& hint, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    edit->setPlaceholderText(hint);
    edit->setMinimumHeight(38);
    return edit;
}

// The height matches the 38 minimum of the fields beside it. The button gets no action here;
// callers connect clicked themselves.
QPushButton* boxButton(const QString& name, const QString& text, QWidget* parent) {
    auto* b =
        new BorderButton(text, nullptr, BorderButton::Look{.weight = QFont::Bold, .padY = 0, .height = 38}, parent);
    b->setObjectName(name);
    return b;
}

// Sets a field's text only when it differs, so typing keeps its cursor.
void showText(QLineEdit* edit, const QString& text) {
    // QLineEdit::setText also drops the selection and the undo history, which is one more reason
    // to skip it for equal text.
    if (edit->text() != text)
        edit->setText(text);
}

// A read-only field whose drop-down mark, click, Space or Enter opens its list.
ChooserField* chooser(const QString& name, const QString& label, const QString& hint, QWidget* parent) {
    // A ChooserField passes as a QLineEdit, which is what lets display fill it through showText.
    auto* field = new ChooserField(hint, parent);
    field->setObjectName(name);
    field->setAccessibleName(label);
    field->setMinimumHeight(38);
    field->setMark(Glyph::icon(Glyph::Kind::DropDown, Qt::black, 20));
    return field;
}

} // namespace

// Both first and use are read only here, so a card keeps its header and buttons for life; a change
// of either needs a new card.
RequirementRowCard::RequirementRowCard(bool first, int descriptionPauseMs, Use use, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("requirementRow"));
    // The selector ties the sheet to the object name set above. Without it the border and
    // background would spread to the child widgets too.
    setStyleSheet(QStringLiteral("#requirementRow { background: white; border: 1px solid #bdbdbd; "
                                 "border-radius: 10px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 8, 14, 14);
    column->setSpacing(8);

    auto* header = new QWidget(this);
    // The first row has no header buttons, so its header is only a gap of 6.
    header->setFixedHeight(first ? 6 : 34);
    if (!first) {
        auto* grid = new QGridLayout(header);
        grid->setContentsMargins(0, 0, 0, 0);
        auto* copy = new QPushButton(QStringLiteral("Add as Previous"), header);
        copy->setObjectName(QStringLiteral("addAsPreviousButton"));
        copy->setCursor(Qt::PointingHandCursor);
        copy->setFlat(true);
        copy->setStyleSheet(QStringLiteral("QPushButton { color: #1976d2; background: transparent; border: none; "
                                           "text-decoration: underline; font-size: 15px; }"
                                           "QPushButton:focus { border: 1px dotted #1976d2; }"));
        connect(copy, &QPushButton::clicked, this, &RequirementRowCard::addAsPreviousTapped);
        grid->addWidget(copy, 0, 0, Qt::AlignCenter);
        copy->setVisible(use == Use::Request);
        auto* remove =
            new IconButton(Glyph::icon(Glyph::Kind::Close, QColor(0xc6, 0x28, 0x28), 22), 22, tr("Remove row"), header);
        remove->setObjectName(QStringLiteral("removeRowButton"));
        remove->setAutoRaise(true);
        connect(remove, &IconButton::clicked, this, &RequirementRowCard::removeTapped);
        // Both buttons share cell (0, 0): the link stays centred on the card's full width, and
        // this one sits at the right edge without pushing it aside.
        grid->addWidget(remove, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    column->addWidget(header);

    auto* lines = new QGridLayout;
    lines->setHorizontalSpacing(14);
    lines->setVerticalSpacing(10);
    lines->setColumnMinimumWidth(0, 190);
    lines->setColumnStretch(1, 1);
    int line = 0;
    // Puts a label and its input on the next grid line, so the order of the calls below is the
    // order on the card. It captures line by reference, and the count moves on with each call.
    auto addLine = [&](const QString& label, QWidget* input) {
        auto* text = new AppText(label, 14, Qt::black, Qt::AlignLeft | Qt::AlignTop, QFont::Medium);
        // Inputs are at least 38 high and the label is aligned to the top: 10 above a text 18 high
        // leaves 10 below, which levels it with the field's own text.
        text->setContentsMargins(0, 10, 0, 0);
        lines->addWidget(text, line, 0, Qt::AlignTop);
        lines->addWidget(input, line, 1);
        ++line;
    };

    m_type = chooser(QStringLiteral("requirementTypeField"), QStringLiteral("Requirement Type"),
                     QStringLiteral("Select Requirement Type"), this);
    connect(m_type, &ChooserField::tapped, this, &RequirementRowCard::typeTapped);
    addLine(QStringLiteral("Requirement Type"), m_type);

    m_description = new SuggestionField(QStringLiteral("Enter Description"), descriptionPauseMs, this);
    m_description->setObjectName(QStringLiteral("descriptionField"));
    m_description->lineEdit()->setObjectName(QStringLiteral("descriptionEdit"));
    m_description->lineEdit()->setAccessibleName(QStringLiteral("Description / Sub type"));
    m_description->lineEdit()->setMinimumHeight(38);
    connect(m_description, &SuggestionField::textEdited, this, &RequirementRowCard::descriptionEdited);
    // Typing and picking leave the card as two signals, so the form can treat a picked suggestion
    // differently from typed text.
    connect(m_description, &SuggestionField::suggestionPicked, this, &RequirementRowCard::suggestionPicked);
    addLine(QStringLiteral("Description / Sub type"), m_description);

    auto* forRow = new QWidget(this);
    auto* forLayout = new QHBoxLayout(forRow);
    forLayout->setContentsMargins(0, 0, 0, 0);
    m_requirementFor = lineField(QStringLiteral("requirementForField"), QStringLiteral("Requirement For"),
                                 QStringLiteral("Enter requirement for"), forRow);
    connect(m_requirementFor, &QLineEdit::textEdited, this, &RequirementRowCard::requirementForEdited);
    // The stretch gives the field the width that the slab button leaves.
    forLayout->addWidget(m_requirementFor, 1);
    m_slab = boxButton(QStringLiteral("selectSlabButton"), QStringLiteral("SELECT SLAB"), forRow);
    connect(m_slab, &QPushButton::clicked, this, &RequirementRowCard::selectSlabTapped);
    forLayout->addWidget(m_slab);
    addLine(QStringLiteral("Requirement For"), forRow);

    m_date = new DateField(QString(), QStringLiteral("dd MMM yyyy"), this);
    m_date->setObjectName(QStringLiteral("requirementDateField"));
    m_date->setAccessibleName(QStringLiteral("Requirement Date"));
    m_date->setMinimumHeight(38);
    // The range is worked out once, from the day the card is built. It stays as it is past
    // midnight, until setDateRange replaces it.
    const QPair<QDate, QDate> offered = requirementDateRange(QDate::currentDate());
    m_date->setRange(offered.first, offered.second);
    connect(m_date, &DateField::dateChanged, this, &RequirementRowCard::datePicked);
    addLine(QStringLiteral("Requirement Date"), m_date);

    auto* quantityRow = new QWidget(this);
    auto* quantityLayout = new QHBoxLayout(quantityRow);
    quantityLayout->setContentsMargins(0, 0, 0, 0);
    m_quantity = lineField(QStringLiteral("quantityField"), QStringLiteral("Quantity"),
                           QStringLiteral("Enter Quantity"), quantityRow);
    // This hint steers on-screen keyboards and does not filter the text, so a receiver of
    // quantityEdited must be ready for text that is not a number. The same holds for the unit
    // price below.
    m_quantity->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(m_quantity, &QLineEdit::textEdited, this, &RequirementRowCard::quantityEdited);
    quantityLayout->addWidget(m_quantity, 1);
    m_unit =
        chooser(QStringLiteral("unitField"), QStringLiteral("Unit"), QStringLiteral("Select Unit Type"), quantityRow);
    connect(m_unit, &ChooserField::tapped, this, &RequirementRowCard::unitTapped);
    quantityLayout->addWidget(m_unit, 1);
    QPushButton* customUnit =
        boxButton(QStringLiteral("addCustomUnitButton"), QStringLiteral("ADD CUSTOM UNIT"), quantityRow);
    connect(customUnit, &QPushButton::clicked, this, &RequirementRowCard::addCustomUnitTapped);
    quantityLayout->addWidget(customUnit);
    // A hidden widget takes no room in its layout, so on the approval desk the quantity and the
    // unit, with equal stretch, share the whole line.
    customUnit->setVisible(use == Use::Request);
    addLine(QStringLiteral("Quantity"), quantityRow);

    m_unitPrice = lineField(QStringLiteral("unitPriceField"), QStringLiteral("Unit Price"),
                            QStringLiteral("Enter Unit Price (Optional)"), this);
    m_unitPrice->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(m_unitPrice, &QLineEdit::textEdited, this, &RequirementRowCard::unitPriceEdited);
    addLine(QStringLiteral("Unit Price"), m_unitPrice);

    m_total = lineField(QStringLiteral("totalPriceField"), QStringLiteral("Total Price"), QString(), this);
    m_total->setReadOnly(true);
    // A read-only field would still take focus; this makes Tab and clicks pass it by. Its text
    // comes only from display.
    m_total->setFocusPolicy(Qt::NoFocus);
    m_total->setStyleSheet(QStringLiteral("QLineEdit { background: #eeeeee; }"));
    addLine(QStringLiteral("Total Price"), m_total);

    // The labels were made without a parent. Joining the card's layout here makes them children of
    // the card.
    column->addLayout(lines);
}

// Writes the form's state into the fields. The plain line edits report through textEdited, which
// Qt emits for the user's edits and not for setText, so filling them does not send the same text
// back to the form. The date comes as its own argument because it belongs to the form and not to
// the row.
void RequirementRowCard::display(const POformDataArrayList& row, const std::optional<QDate>& requirementDate) {
    showText(m_type, row.requirementTypeText);
    m_description->setText(row.description);
    showText(m_requirementFor, row.casting_for);
    // A picked date and no date count as different, so an empty argument clears a date shown
    // before.
    if (m_date->date() != requirementDate)
        m_date->setDate(requirementDate);
    showText(m_quantity, row.quantity);
    showText(m_unit, row.unitText);
    showText(m_unitPrice, row.unit_price);
    showText(m_total, row.total_amount);
}

// Expects the place counted from 1, as syncCards passes it.
void RequirementRowCard::setRowNumber(int number) {
    nameControlsAfterRow(this, QStringLiteral("row ") + QString::number(number));
}

void RequirementRowCard::setEditable(bool editable) {
    // The casts give the list's members one common type, without which the loop could not deduce
    // it. The total is left out because it never takes input.
    for (QWidget* w :
         {static_cast<QWidget*>(m_description), static_cast<QWidget*>(m_requirementFor), static_cast<QWidget*>(m_date),
          static_cast<QWidget*>(m_quantity), static_cast<QWidget*>(m_unit), static_cast<QWidget*>(m_unitPrice)})
        w->setEnabled(editable);
}

void RequirementRowCard::setDateLabel(const QString& text) {
    // An empty text brings back the standard prompt.
    m_date->setPlaceholderText(text.isEmpty() ? QStringLiteral("Select Requirement Date") : text);
}

void RequirementRowCard::setDateRange(const QDate& first, const QDate& last) {
    m_date->setRange(first, last);
}
