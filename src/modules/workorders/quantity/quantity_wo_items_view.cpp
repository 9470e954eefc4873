/*
 * Collects the rows of a work order by quantity and takes them to the review. m_rows holds what
 * was entered, and m_drawn holds the widgets of each row's card under the same index. Typing goes
 * straight into m_rows without a redraw, while adding or removing a row rebuilds the cards. The
 * unit is typed or chosen from m_units, which a custom unit added through the service replaces as
 * a whole. review checks the rows, writes the messages into the cards and goes on only when there
 * are none.
 */
#include "modules/workorders/quantity/quantity_wo_items_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "modules/workorders/quantity/quantity_wo_review_view.h"
#include "modules/workorders/workorder_look.h"
#include "modules/workorders/workorder_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/loading_box.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/layouts.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"

namespace {
QLabel* errorLine(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: #c62828; font-size: 12px;"));
    label->hide();
    return label;
}

// An empty text hides the line, so the same call sets a message and clears it.
void showError(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

// A field with its check message under it.
QWidget* withError(QWidget* field, QLabel* error) {
    auto* w = new QWidget;
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(field);
    column->addWidget(error);
    return w;
}

} // namespace

QuantityWoItemsView::QuantityWoItemsView(const ProjectScope& scope, const QuantityOrder& order, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_order(order)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_units(order.units) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QPushButton* invite = WorkOrderLook::inviteButton(QStringLiteral("INVITE CONTRACTOR"));
    connect(invite, &QPushButton::clicked, this, [this] { WorkOrderFlow::invite(this, m_order.links.contractor); });
    auto* heading = new QWidget;
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(12, 8, 12, 8);
    // Empty space as wide as the button on the right keeps the heading in the middle of the whole
    // row.
    headingRow->addSpacing(invite->sizeHint().width());
    headingRow->addWidget(
        new AppText(QStringLiteral("WORK ORDER QUANTITY"), 16, Qt::black, Qt::AlignCenter, QFont::DemiBold), 1);
    headingRow->addWidget(invite);
    column->addWidget(heading);
    column->addWidget(WorkOrderLook::stepIndicator(1));

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("rowsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* rows = new QWidget;
    auto* rowsOuter = new QVBoxLayout(rows);
    rowsOuter->setContentsMargins(40, 10, 40, 10);
    // The cards get a layout of their own, so redrawRows can clear it without losing the stretch
    // below, which keeps a few cards at the top.
    m_rowsColumn = new QVBoxLayout;
    m_rowsColumn->setSpacing(12);
    rowsOuter->addLayout(m_rowsColumn);
    rowsOuter->addStretch(1);
    scroll->setWidget(rows);
    column->addWidget(scroll, 1);

    auto* actions = new QWidget;
    auto* actionsColumn = new QVBoxLayout(actions);
    actionsColumn->setContentsMargins(40, 8, 40, 12);
    auto* addMore = new BorderButton(QStringLiteral("ADD MORE REQUEST"), [this] {
        m_rows << QtyWoItems{};
        redrawRows();
    });
    addMore->setObjectName(QStringLiteral("addMoreRequestButton"));
    addMore->setFixedSize(220, 40);
    actionsColumn->addWidget(addMore, 0, Qt::AlignHCenter);
    auto* reviewButton = new SimpleButton(QStringLiteral("REVIEW WORK ORDER"), [this] { review(); });
    reviewButton->setObjectName(QStringLiteral("reviewWorkOrderButton"));
    actionsColumn->addWidget(reviewButton);
    column->addWidget(actions);
    m_frame.standWithoutLoad();
    m_frame.addAboveBody(body);
    // With factor 1 the body takes the spare height. This relies on the screen's own layout being
    // a QVBoxLayout with the body placed directly in it, as setStretchFactor doesn't look into
    // nested layouts.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(body, 1);
    redrawRows();
}

bool QuantityWoItemsView::consultant() const {
    return isConsultant(m_order.kind);
}

// Rebuilds the cards and m_drawn together, so index i means the same row in both. Each added or
// removed row needs this, because the handlers keep the index they were drawn with: once row 1 is
// removed, the old row 2 has to answer as row 1.
void QuantityWoItemsView::redrawRows() {
    clearLayout(m_rowsColumn);
    m_drawn.clear();
    for (int i = 0; i < m_rows.size(); ++i)
        m_rowsColumn->addWidget(rowCard(i));
}

// Appends the card's widgets to m_drawn, so it has to be called once for each row, in row order,
// after m_drawn has been cleared.
QWidget* QuantityWoItemsView::rowCard(int i) {
    const QtyWoItems& row = m_rows[i];
    RowWidgets drawn;
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("rowCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#rowCard { background: white; border: 1px solid #9e9e9e; }"));
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(14, 10, 14, 14);
    grid->setColumnStretch(1, 1);
    // The first row has no remove button, so removing can't empty the list.
    if (i > 0) {
        QPushButton* remove = FormFields::iconButton(QStringLiteral("removeRowButton"), QStringLiteral("Remove row"),
                                                     FormFields::removeIcon(24), 24);
        connect(remove, &QPushButton::clicked, this, [this, i] {
            if (i > 0 && i < m_rows.size())
                m_rows.removeAt(i);
            redrawRows();
        });
        grid->addWidget(remove, 0, 2, Qt::AlignRight);
    }

    auto* description = new QPlainTextEdit;
    description->setObjectName(QStringLiteral("descriptionField"));
    description->setPlaceholderText(QStringLiteral("Enter Remark"));
    description->setAccessibleName(QStringLiteral("Add Description"));
    description->setTabChangesFocus(true);
    description->setFixedHeight(description->fontMetrics().lineSpacing() * 3 + 16);
    // Filled before textChanged is connected, so drawing a card doesn't write back to its row.
    description->setPlainText(row.wo_casting_for);
    connect(description, &QPlainTextEdit::textChanged, this, [this, i, description] {
        if (i < m_rows.size())
            m_rows[i].wo_casting_for = description->toPlainText();
    });
    drawn.descriptionError = errorLine(QStringLiteral("descriptionError"));
    grid->addWidget(new AppText(QStringLiteral("Add Description"), 15), 1, 0, Qt::AlignTop);
    grid->addWidget(withError(description, drawn.descriptionError), 1, 1, 1, 2);

    QLineEdit* quantity =
        FormFields::numberField(QStringLiteral("itemQuantityField"), QStringLiteral("Enter Quantity"));
    quantity->setText(row.wo_quantity);
    QLineEdit* price =
        FormFields::numberField(QStringLiteral("unitPriceField"), QStringLiteral("Enter Unit Price (Optional)"));
    price->setText(row.wo_unit_price);
    QLineEdit* total = FormFields::textField(QStringLiteral("totalPriceField"), QStringLiteral("Total Price"));
    total->setText(row.total_amount);
    FormFields::setReadOnlyLook(total, true);
    // Shared by quantity and price. It works from the stored texts, so both handlers store their
    // value before calling it, and it changes only the total field, which leaves the cursor where
    // the user types.
    auto recompute = [this, i, total] {
        if (i >= m_rows.size())
            return;
        m_rows[i].total_amount = rowTotal(m_rows[i].wo_quantity, m_rows[i].wo_unit_price);
        total->setText(m_rows[i].total_amount);
    };
    // A text that the filter would still change is passed over, so the row keeps the last accepted
    // quantity. The price below follows the same rule.
    connect(quantity, &QLineEdit::textChanged, this, [this, i, recompute](const QString& value) {
        if (i < m_rows.size() && value == amountInputFilter(value)) {
            m_rows[i].wo_quantity = value;
            recompute();
        }
    });
    connect(price, &QLineEdit::textChanged, this, [this, i, recompute](const QString& value) {
        if (i < m_rows.size() && value == amountInputFilter(value)) {
            m_rows[i].wo_unit_price = value;
            recompute();
        }
    });

    auto* quantityLine = new QWidget;
    auto* quantityRow = new QHBoxLayout(quantityLine);
    quantityRow->setContentsMargins(0, 0, 0, 0);
    drawn.quantityError = errorLine(QStringLiteral("quantityError"));
    quantityRow->addWidget(withError(quantity, drawn.quantityError), 1);
    // A consultant types the unit freely, anyone else picks it from m_units. Only the chooser gets
    // an error line, which is why review tests unitError before using it.
    if (consultant()) {
        QLineEdit* unit = FormFields::textField(QStringLiteral("unitField"), QStringLiteral("Enter Unit Type"));
        unit->setText(row.wo_unit);
        connect(unit, &QLineEdit::textEdited, this, [this, i](const QString& value) {
            if (i < m_rows.size())
                m_rows[i].wo_unit = value;
        });
        quantityRow->addWidget(unit, 1);
        drawn.unit = unit;
    } else {
        auto* unit = new ChooserField(QStringLiteral("Enter Unit Type"));
        unit->setObjectName(QStringLiteral("unitField"));
        unit->setAccessibleName(QStringLiteral("Enter Unit Type"));
        unit->setMark(Glyph::icon(Glyph::Kind::ChevronRight, Qt::black, 18));
        FormFields::setFieldLook(unit);
        unit->setText(row.wo_unit);
        connect(unit, &ChooserField::tapped, this, [this, i] { openUnitChooser(i); });
        drawn.unitError = errorLine(QStringLiteral("unitError"));
        quantityRow->addWidget(withError(unit, drawn.unitError), 1);
        drawn.unit = unit;
    }
    grid->addWidget(new AppText(QStringLiteral("Quantity"), 15), 2, 0, Qt::AlignTop);
    grid->addWidget(quantityLine, 2, 1, 1, 2);
    grid->addWidget(new AppText(QStringLiteral("Unit Price"), 15), 3, 0);
    grid->addWidget(price, 3, 1, 1, 2);
    grid->addWidget(new AppText(QStringLiteral("Total Price"), 15), 4, 0);
    grid->addWidget(total, 4, 1, 1, 2);
    m_drawn << drawn;
    return card;
}

void QuantityWoItemsView::openUnitChooser(int row) {
    if (row < 0 || row >= m_rows.size())
        return;
    auto* dialog = new SearchChoiceDialog(QStringLiteral("Select Unit Type"), QStringLiteral("Search Unit Type"));
    dialog->setObjectName(QStringLiteral("unitChooser"));
    // Positions in m_units of the entries on show, shared by the search, the tap and the redraw.
    // With units kg, bag and ton, a search for "g" leaves 0 and 1, and one for "t" leaves 2, so a
    // tap on entry 0 then means unit 2.
    auto shown = std::make_shared<QList<int>>(allChoices(m_units.size()));
    auto redraw = [this, dialog, row, shown] {
        QStringList names;
        QList<bool> marks;
        for (int u : std::as_const(*shown)) {
            names << textOf(m_units[u].unit_name);
            // The mark goes by id, not by name, and a unit without an id is never marked.
            marks << (row < m_rows.size() && m_units[u].unit_id && *m_units[u].unit_id == m_rows[row].selectedUnitId);
        }
        dialog->setEntries(names, marks);
    };
    connect(dialog, &SearchChoiceDialog::searchEdited, this, [this, redraw, shown](const QString& search) {
        // Each edit filters the full list again, so deleting letters brings units back. Case is
        // ignored, and an empty search shows everything.
        shown->clear();
        for (int u = 0; u < m_units.size(); ++u)
            if (search.isEmpty() || textOf(m_units[u].unit_name).toLower().contains(search.toLower()))
                *shown << u;
        redraw();
    });
    connect(dialog, &SearchChoiceDialog::entryTapped, this, [this, redraw, shown, row](int entry) {
        if (entry < 0 || entry >= shown->size() || row >= m_rows.size())
            return;
        const GradeUnit& unit = m_units[(*shown)[entry]];
        QtyWoItems& r = m_rows[row];
        // Tapping the marked unit takes the choice back. Id and name change together, as the id
        // decides the mark and the name is what the card shows.
        if (unit.unit_id && *unit.unit_id == r.selectedUnitId) {
            r.selectedUnitId.clear();
            r.wo_unit.clear();
        } else {
            r.selectedUnitId = textOf(unit.unit_id);
            r.wo_unit = textOf(unit.unit_name);
        }
        if (row < m_drawn.size())
            m_drawn[row].unit->setText(r.wo_unit);
        redraw();
    });
    dialog->addButton(QStringLiteral("ADD CUSTOM UNIT"), [this, dialog, row] {
        // The chooser closes first, so its positions are no longer in use when the reply to a
        // custom unit replaces m_units.
        dialog->closeDialog();
        displayTextInputDialog(row);
    });
    dialog->addButton(QStringLiteral("CLOSE"), [dialog] { dialog->closeDialog(); });
    redraw();
    navigator()->pushDialog(dialog);
}

void QuantityWoItemsView::displayTextInputDialog(int row) {
    auto* dialog = new PlainDialog(QStringLiteral("Add Custom Unit"), {.closesOnOutsideTap = false});
    dialog->setObjectName(QStringLiteral("customUnitDialog"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    QLineEdit* field = FormFields::textField(QStringLiteral("customUnitField"), QStringLiteral("Enter custom unit"));
    field->setMinimumWidth(360);
    QLabel* error = errorLine(QStringLiteral("customUnitError"));
    column->addWidget(field);
    column->addWidget(error);
    dialog->setContent(content);
    // Focus given to the dialog passes on to the field, so typing can start there.
    dialog->setFocusProxy(field);
    dialog->addButton(QStringLiteral("CANCEL"), [dialog] { dialog->closeDialog(); });
    dialog->addButton(QStringLiteral("ADD UNIT"), [this, dialog, field, error, row] {
        const QString name = field->text();
        // Either problem leaves the dialog open with the text in place to be corrected; only a
        // new, non-empty name closes it and is sent.
        if (name.isEmpty()) {
            showError(error, QStringLiteral("(Custom Unit Cannot Be Empty)"));
            return;
        }
        if (unitExists(m_units, name)) {
            showError(error, QStringLiteral("(Unit Already Exist)"));
            return;
        }
        dialog->closeDialog();
        submitAddCustomUnit(row, name);
    });
    navigator()->pushDialog(dialog);
}

// Adds the unit under the order's grade. The reply brings a whole unit list, which replaces
// m_units, and the row that asked for the unit then takes it as its choice.
void QuantityWoItemsView::submitAddCustomUnit(int row, const QString& unitName) {
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("grade_id"), m_order.gradeId) << qMakePair(QStringLiteral("unit_name"), unitName)
           << qMakePair(QStringLiteral("type_grade"), QStringLiteral("1"));
    Api::ActOptions options;
    options.busySign = LoadingBox::sign();
    Api::act<ResponseAddCustomUnit>(
        this, QStringLiteral("set-grade-unit"), fields,
        [this, row, unitName](ResponseAddCustomUnit&& r) {
            // After the box has gone, as the reply's own turn ends.
            QTimer::singleShot(0, this, [this, row, unitName, units = std::move(r.grade_unit)] {
                m_units = units;
                // The new units are stored before this check, so they are kept even if the row has
                // gone while the request ran.
                if (row >= m_rows.size())
                    return;
                QtyWoItems& item = m_rows[row];
                item.wo_unit = unitName;
                // The request knew only the name, so the id is looked up in the new list; the
                // first unit with that exact name counts.
                for (const GradeUnit& u : std::as_const(m_units))
                    if (u.unit_name == unitName) {
                        item.selectedUnitId = textOf(u.unit_id);
                        break;
                    }
                if (row < m_drawn.size())
                    m_drawn[row].unit->setText(unitName);
            });
        },
        options);
}

// Checks the rows without stopping at the first problem, so each card shows its own messages and a
// corrected one loses them.
void QuantityWoItemsView::review() {
    bool failed = false;
    for (int i = 0; i < m_rows.size() && i < m_drawn.size(); ++i) {
        const RowProblems p = rowProblems(m_rows[i], consultant());
        showError(m_drawn[i].descriptionError, p.description);
        showError(m_drawn[i].quantityError, p.quantity);
        if (m_drawn[i].unitError)
            showError(m_drawn[i].unitError, p.unit);
        failed = failed || p.any();
    }
    if (failed)
        return;
    // The order's total is worked out from the rows only here, so no running sum has to be kept
    // while they are edited.
    WorkOrderFlow::pushStep(this, new QuantityWoReviewView(m_scope, m_order, orderTotal(m_rows), m_rows));
}
