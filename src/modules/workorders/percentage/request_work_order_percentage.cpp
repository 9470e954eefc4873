/*
 * Lets the user split an order's total value into headings and sub-items by percentage. m_headings
 * is the model: typing writes into it, and adding, removing, moving or linking changes it and then
 * calls updateContent, which builds the boxes again. The handlers in those boxes hold plain
 * indices, so a change of structure has to be followed by that redraw. m_totals is kept beside the
 * headings, and the redraw shows it without computing it. initState puts one heading in place and
 * asks for the link types; next goes on to the preview once the totals are accepted.
 */
#include "modules/workorders/percentage/request_work_order_percentage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "modules/workorders/percentage/work_order_percentage_preview.h"
#include "modules/workorders/workorder_look.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/reorder_list.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/tap_card.h"

namespace {
QWidget* figure(const QString& caption, const QString& value, const QString& valueName) {
    auto* w = new QWidget;
    auto* column = new QVBoxLayout(w);
    column->addWidget(new AppText(caption, 15, Qt::black, Qt::AlignHCenter, QFont::DemiBold));
    auto* text = new AppText(value, 15, Qt::black, Qt::AlignHCenter);
    text->setObjectName(valueName);
    column->addWidget(text);
    return w;
}

QFrame* line() {
    auto* l = new QFrame;
    l->setFixedHeight(1);
    l->setStyleSheet(QStringLiteral("background: black; border: none;"));
    return l;
}
} // namespace

RequestWorkOrderPercentage::RequestWorkOrderPercentage(const ProjectScope& scope, const PercentageOrder& order,
                                                       QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_order(order)
    , m_frame(this, AppBar::projectTitle(scope.projectName, QString())) {
    nameAfter(QStringLiteral("REQUEST WORK ORDER - PERCENTAGE"), NameFrom::Heading); // the heading it draws itself
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 12, 24, 12);
    column->setSpacing(10);
    column->addWidget(
        new AppText(QStringLiteral("REQUEST WORK ORDER - PERCENTAGE"), 16, Qt::black, Qt::AlignHCenter, QFont::Bold));

    m_linkField = new ChooserField(QStringLiteral("Select Slab/Masonry or Both"));
    m_linkField->setObjectName(QStringLiteral("linkField"));
    m_linkField->setAccessibleName(QStringLiteral("Link to Slab and Masonry"));
    m_linkField->setMark(Glyph::icon(Glyph::Kind::ChevronRight, Qt::black, 18));
    connect(m_linkField, &ChooserField::tapped, this, &RequestWorkOrderPercentage::linkSlabMasonryType);
    column->addWidget(FormFields::formRow(QStringLiteral("Link to Slab and Masonry"), m_linkField));

    // The order's two figures multiplied: texts of 1200 and 50 make 60000, which counts as 100
    // percent. Nothing changes it afterwards, so next can compare the entered amounts with it.
    m_totalValue = typedNumber(order.valueOne) * typedNumber(order.valueTwo);
    auto* summary = new QWidget;
    auto* summaryRow = new QHBoxLayout(summary);
    summaryRow->addWidget(
        figure(order.valueOneIsBu ? QStringLiteral("B.U.A") : QStringLiteral("Quantity"), order.valueOne, "valueOne"));
    summaryRow->addWidget(figure(QStringLiteral("Rate"), QStringLiteral("₹ ") + order.valueTwo, "valueTwo"));
    summaryRow->addWidget(figure(QStringLiteral("Total Value(100%)"),
                                 QStringLiteral("₹ ") + fixedDecimals(m_totalValue, 2), "totalValue"));
    column->addWidget(line());
    column->addWidget(summary);
    column->addWidget(line());

    // Page 0 is the heading list and page 1 the ADD TEMPLATE card. updateContent picks by these
    // numbers, so the pages have to be added in this order.
    m_body = new QStackedWidget;
    m_list = new ReorderList;
    m_list->setObjectName(QStringLiteral("headingList"));
    connect(m_list, &ReorderList::moved, this, &RequestWorkOrderPercentage::onListReorder);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("headingScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* listHolder = new QWidget;
    auto* holderColumn = new QVBoxLayout(listHolder);
    holderColumn->setContentsMargins(0, 0, 0, 0);
    holderColumn->addWidget(m_list);
    holderColumn->addStretch(1);
    scroll->setWidget(listHolder);
    m_body->addWidget(scroll);

    auto* empty = new TapCard;
    empty->setObjectName(QStringLiteral("addTemplateButton"));
    empty->setAccessibleName(QStringLiteral("ADD TEMPLATE"));
    auto* emptyColumn = new QVBoxLayout(empty);
    auto* plus = new QLabel;
    plus->setPixmap(FormFields::addIcon(64).pixmap(64, 64));
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(plus, 0, Qt::AlignHCenter);
    emptyColumn->addWidget(
        new AppText(QStringLiteral("         ADD TEMPLATE"), 16, Qt::black, Qt::AlignHCenter, QFont::Bold));
    emptyColumn->addStretch(1);
    connect(empty, &TapCard::tapped, this, [this] {
        // This page shows only while no heading is left, so the new one becomes the whole list.
        // The flag has to fall before the redraw, which reads it to choose the page.
        m_headings.prepend(WoHeading{});
        m_noHeading = false;
        updateContent();
    });
    auto* emptyPage = new QWidget;
    auto* emptyPageColumn = new QVBoxLayout(emptyPage);
    emptyPageColumn->addWidget(empty, 0, Qt::AlignCenter);
    m_body->addWidget(emptyPage);
    column->addWidget(m_body, 1);

    column->addWidget(line());
    auto* totals = new QWidget;
    auto* totalsRow = new QHBoxLayout(totals);
    totalsRow->addWidget(new AppText(QStringLiteral("Total"), 16, Qt::black, Qt::AlignLeft, QFont::Bold), 1);
    m_totalPercentage = new AppText(QString(), 16, Qt::black, Qt::AlignHCenter, QFont::Bold);
    m_totalPercentage->setObjectName(QStringLiteral("totalPercentage"));
    totalsRow->addWidget(m_totalPercentage, 1);
    m_totalAmount = new AppText(QString(), 16, Qt::black, Qt::AlignRight, QFont::Bold);
    m_totalAmount->setObjectName(QStringLiteral("totalAmount"));
    totalsRow->addWidget(m_totalAmount, 1);
    column->addWidget(totals);
    auto* nextButton = new SimpleButton(QStringLiteral("NEXT"), [this] { next(); });
    nextButton->setObjectName(QStringLiteral("nextButton"));
    column->addWidget(nextButton);
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &RequestWorkOrderPercentage::wsslabmasonrystructure);
}

void RequestWorkOrderPercentage::initState() {
    // The first heading is drawn before the reply arrives, so the form is complete by the time the
    // content is shown.
    m_headings << WoHeading{};
    updateContent();
    wsslabmasonrystructure();
}

// Fetches the types that linkSlabMasonryType offers. It serves the first load and the retry alike
// and leaves the headings alone, since only a choice in the dialog turns types into headings.
void RequestWorkOrderPercentage::wsslabmasonrystructure() {
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("type"), QStringLiteral("1"));
    // A reply without link types leaves the screen nothing to link to.
    Api::fetch<ResponseWsslabmasonrystructure>(
        QStringLiteral("slab-masonry-structure"), fields, this,
        [this](ResponseWsslabmasonrystructure&& r) {
            m_types = std::move(r.list);
            if (m_types.isEmpty())
                return m_frame.stack()->showEmpty();
            updateContent();
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

// Rebuilds the boxes from m_headings, so that the index each handler holds matches its heading's
// place again. It takes m_totals as they are: a caller that drops or replaces items has to set
// them first, or the old sums stay on screen.
void RequestWorkOrderPercentage::updateContent() {
    m_list->clear();
    for (int h = 0; h < m_headings.size(); ++h) {
        QWidget* box = headingBox(h);
        m_list->addItem(box, box->findChild<QWidget*>(QStringLiteral("reorderGrip")));
    }
    m_body->setCurrentIndex(m_noHeading ? 1 : 0);
    showTotals();
}

// Builds one heading's box on a grid: the heading in row 0, sub-item i in row i + 1. The handlers
// take h and i by value and check them against the lists before use, as the lists can be shorter
// by then than when the box was drawn.
QWidget* RequestWorkOrderPercentage::headingBox(int h) {
    const WoHeading& heading = m_headings[h];
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("headingBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#headingBox { background: white; border: 1px solid black; }"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);

    grid->addWidget(ReorderList::makeGrip(box), 0, 0);
    QLineEdit* title = FormFields::textField(QStringLiteral("headingTitleField"), QStringLiteral("Heading Title"));
    title->setText(heading.title);
    connect(title, &QLineEdit::textEdited, this, [this, h](const QString& text) {
        if (h < m_headings.size())
            m_headings[h].title = text;
    });
    grid->addWidget(title, 0, 1, 1, 3);
    QPushButton* add = FormFields::iconButton(QStringLiteral("addHeadingButton"), QStringLiteral("Add heading"),
                                              FormFields::addIcon(24), 24);
    connect(add, &QPushButton::clicked, this, [this, h] {
        // The new heading goes right below this one: from heading 0 of 2 it lands at index 1. The
        // cap keeps the index within what insert accepts if the list has shrunk.
        m_headings.insert(std::min<qsizetype>(h + 1, m_headings.size()), WoHeading{});
        updateContent();
    });
    grid->addWidget(add, 0, 4);
    QPushButton* remove = FormFields::iconButton(QStringLiteral("removeHeadingButton"),
                                                 QStringLiteral("Remove heading"), FormFields::removeIcon(24), 24);
    connect(remove, &QPushButton::clicked, this, [this, h] {
        if (h < m_headings.size())
            m_headings.removeAt(h);
        // The redraw below only shows the totals, so the removed percentages are taken out here.
        m_totals = percentageTotals(m_headings);
        // The add buttons go away with the last box, so the redraw has to offer the ADD TEMPLATE
        // page instead.
        if (m_headings.isEmpty())
            m_noHeading = true;
        updateContent();
    });
    grid->addWidget(remove, 0, 5);

    for (int i = 0; i < heading.inner_wo_data.size(); ++i) {
        const WoSubItem& item = heading.inner_wo_data[i];
        const int row = i + 1;
        QLineEdit* name = FormFields::textField(QStringLiteral("subTitleField"), QStringLiteral("Sub Title"));
        name->setText(item.wo_name);
        // With a link chosen, an item tied to a slab or a block gets the read-only look: ids "7"
        // and "0" are enough for it, "0" and "0" are not. Without link text no name gets it.
        FormFields::setReadOnlyLook(name, !m_linkText.isEmpty() && (item.slab_id != u"0" || item.block_id != u"0"));
        connect(name, &QLineEdit::textEdited, this, [this, h, i](const QString& text) {
            if (h < m_headings.size() && i < m_headings[h].inner_wo_data.size())
                m_headings[h].inner_wo_data[i].wo_name = text;
        });
        grid->addWidget(name, row, 1);
        QLineEdit* percentage =
            FormFields::numberField(QStringLiteral("percentageField"), QStringLiteral("Percentage"));
        // Set before textChanged is connected below, so drawing the box doesn't count as typing.
        percentage->setText(item.wo_percentage);
        grid->addWidget(percentage, row, 2);
        QLineEdit* amount = FormFields::textField(QStringLiteral("amountField"), QStringLiteral("Approve Amount"));
        amount->setText(item.wo_amount);
        FormFields::setReadOnlyLook(amount, true);
        grid->addWidget(amount, row, 3);
        // Unlike textEdited, textChanged also reports text set by code, so a text corrected that
        // way still arrives here. The amount field is captured so that the result goes to the same
        // row.
        connect(percentage, &QLineEdit::textChanged, this, [this, h, i, amount](const QString& text) {
            // The filter may still shorten the text; only what it keeps counts.
            if (text == amountInputFilter(text))
                percentageTyped(h, i, text, amount);
        });
        QPushButton* addItem = FormFields::iconButton(QStringLiteral("addSubItemButton"),
                                                      QStringLiteral("Add sub-item"), FormFields::addIcon(22), 22);
        connect(addItem, &QPushButton::clicked, this, [this, h, i] {
            if (h >= m_headings.size())
                return;
            QList<WoSubItem>& items = m_headings[h].inner_wo_data;
            const qsizetype added = std::min<qsizetype>(i + 1, items.size());
            items.insert(added, WoSubItem{});
            // The button pressed is drawn anew: the focus goes to the row it added, never on to the form's NEXT.
            if (QWidget* focused = window()->focusWidget(); focused && m_list->isAncestorOf(focused))
                focused->clearFocus();
            updateContent();
            if (QWidget* box = m_list->item(h)) {
                // The redraw has replaced the box, so the new field is looked up afresh. The name
                // fields come in the order they were put into the box, which makes the item's
                // index its place in this list.
                const QList<QLineEdit*> names = box->findChildren<QLineEdit*>(QStringLiteral("subTitleField"));
                if (added < names.size()) {
                    // A widget just put into a visible parent is still hidden, and focus takes
                    // hold at once only on a visible one, so the box and the field are shown
                    // first.
                    box->show();
                    names.at(added)->show();
                    names.at(added)->setFocus(Qt::OtherFocusReason);
                }
            }
        });
        grid->addWidget(addItem, row, 4);
        // The first item has no remove button, so removing can't take away a heading's last row
        // and, with it, the last button that adds one.
        if (i > 0) {
            QPushButton* removeItem =
                FormFields::iconButton(QStringLiteral("removeSubItemButton"), QStringLiteral("Remove sub-item"),
                                       FormFields::removeIcon(22), 22);
            connect(removeItem, &QPushButton::clicked, this, [this, h, i] {
                if (h < m_headings.size() && i < m_headings[h].inner_wo_data.size())
                    m_headings[h].inner_wo_data.removeAt(i);
                m_totals = percentageTotals(m_headings);
                updateContent();
            });
            grid->addWidget(removeItem, row, 5);
        }
        // Every item's fields and marks say which item they belong to, and (below) which heading.
        for (int column = 1; column < grid->columnCount(); ++column)
            if (QLayoutItem* cell = grid->itemAtPosition(row, column); cell && cell->widget())
                cell->widget()->setAccessibleName(cell->widget()->accessibleName() + QStringLiteral(", item ") +
                                                  QString::number(row));
    }
    nameControlsAfterRow(box, QStringLiteral("heading ") + QString::number(h + 1));
    return box;
}

// The amount and the totals follow at once; the row keeps its fields, so typing goes on undisturbed.
void RequestWorkOrderPercentage::percentageTyped(int h, int i, const QString& text, QLineEdit* amount) {
    if (h >= m_headings.size() || i >= m_headings[h].inner_wo_data.size())
        return;
    WoSubItem& item = m_headings[h].inner_wo_data[i];
    // The same text with an amount in place changes nothing. An item without an amount goes on, so
    // it gets one even when its percentage is unchanged.
    if (item.wo_percentage == text && !item.wo_amount.isEmpty())
        return;
    item.wo_percentage = text;
    // The item is updated before the sums are taken, because percentageTotals reads the headings
    // and would otherwise add up the old values.
    item.wo_amount = subItemAmount(typedNumber(m_order.valueOne), typedNumber(m_order.valueTwo), text);
    amount->setText(item.wo_amount);
    m_totals = percentageTotals(m_headings);
    showTotals();
}

void RequestWorkOrderPercentage::showTotals() {
    m_totalPercentage->setFullText(fixedDecimals(m_totals.percentage, 2) + QStringLiteral(" %"));
    m_totalAmount->setFullText(QStringLiteral("₹ ") + fixedDecimals(m_totals.amount, 2));
}

// Each tap takes effect right away: it toggles the type, makes the link text anew and may replace
// the headings. OK only closes the dialog, so several types can be combined while it is open.
void RequestWorkOrderPercentage::linkSlabMasonryType() {
    if (m_types.isEmpty())
        return;
    auto* dialog = new SearchChoiceDialog(QStringLiteral("Select Slab/Masonry or Both"), QString());
    dialog->setObjectName(QStringLiteral("linkChooser"));
    // The dialog gets names and marks as plain lists, so it has to be filled again after each
    // toggle. Dialog row n is m_types[n], which is why a type without a name still gets an entry.
    auto redraw = [this, dialog] {
        QStringList names;
        QList<bool> marks;
        for (const auto& t : std::as_const(m_types)) {
            names << t.name.value_or(QString());
            marks << (t.selected == QLatin1String("1"));
        }
        dialog->setEntries(names, marks);
    };
    connect(dialog, &SearchChoiceDialog::entryTapped, this, [this, redraw](int row) {
        if (row < 0 || row >= m_types.size())
            return;
        // The toggle comes first, because the text and the headings below are made from m_types,
        // which it changes.
        toggleLinkType(m_types[row]);
        m_linkText = linkText(m_types);
        m_linkField->setText(m_linkText);
        // No value means the headings stay as they are; a value, even an empty list, replaces them
        // all, including what was typed.
        if (std::optional<QList<WoHeading>> made = linkedHeadings(m_linkText, m_types)) {
            m_headings = *made;
            m_totals = {};
            // A choice that makes no heading offers the template instead of an empty list.
            m_noHeading = m_headings.isEmpty();
        }
        updateContent();
        redraw();
    });
    dialog->addButton(QStringLiteral("OK"), [dialog] { dialog->closeDialog(); });
    redraw();
    navigator()->pushDialog(dialog);
}

// Follows a drag in the list: with A, B, C, a move from 0 to 2 gives B, C, A. Positions outside
// the list are ignored, as QList::move needs both to be valid.
void RequestWorkOrderPercentage::onListReorder(int from, int to) {
    if (from < 0 || from >= m_headings.size() || to < 0 || to >= m_headings.size())
        return;
    // The order on screen is the order sent.
    m_headings.move(from, to);
    // Gives the handlers their new indices. The old fields go with the old boxes, so the focus is
    // then set on the moved heading's title.
    updateContent();
    if (QWidget* box = m_list->item(to))
        if (auto* title = box->findChild<QLineEdit*>(QStringLiteral("headingTitleField")))
            title->setFocus();
}

// Goes by the stored m_totals instead of adding up again, which is why typing, removing and
// linking each have to keep them current.
void RequestWorkOrderPercentage::next() {
    if (!percentageAccepted(m_totals, m_totalValue)) {
        showMessageAlert(this, QStringLiteral("Please match total percentage to 100."));
        return;
    }
    WorkOrderFlow::pushStep(
        this, new WorkOrderPercentagePreview(m_scope, m_order, m_totals.amount, headingsToSend(m_headings)));
}
