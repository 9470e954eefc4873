/*
 * Shows one purchase order with its recorded deliveries and a form for the next one. The page is
 * built once from the order; the first reply then brings grades, contractors and deliveries, and
 * redraw rebuilds just the delivery cards, so a half-typed entry survives. Grade, contractor and
 * work order share one picker, and the contractor comes first, because choosing it loads the work
 * orders. Each submit asks for confirmation and reads entry() again when it sends: adding a
 * delivery stays on the page, while a partial or complete delivery ends the screen.
 */
#include "modules/purchases/supplies_po_details.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "modules/purchases/order_openers.h"
#include "modules/purchases/upload_challan_of_po.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/date_field.h"
#include "ui/frame/loading_box.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/file_tiles.h"
#include "ui/parts/label_over.h"
#include "ui/parts/status_marks.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"

namespace {

using SuppliesPoRules::Submit;
using SuppliesPoRules::Verdict;

// The selectors name both line and multi-line edits, so one style serves the typed fields, the
// choosers and the read-only values on the delivery cards.
const QString kFieldStyle = QStringLiteral("QLineEdit, QPlainTextEdit { background: #f5f5f5; border: 1px solid "
                                           "#9e9e9e; border-radius: 4px; padding: 4px 6px; color: black; }"
                                           "QLineEdit:focus, QPlainTextEdit:focus { border: 2px solid black; }");

// A label of fixed width beside its control.
QWidget* labelled(const QString& label, QWidget* control, QWidget* after = nullptr) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(10, 4, 10, 4);
    auto* caption = new AppText(label, 14, Qt::black);
    // The same width in every row lines the controls up in one column. The caption sits at the top
    // so that it stays beside the first line of a tall remark field.
    caption->setFixedWidth(120);
    line->addWidget(caption, 0, Qt::AlignTop);
    line->addWidget(control, 1);
    if (after)
        line->addWidget(after);
    return row;
}

QLineEdit* shownValue(const QString& value, const QString& hint, const QString& name) {
    auto* field = new QLineEdit(value);
    field->setObjectName(name);
    field->setPlaceholderText(hint);
    // Read-only alone would still let the field take the focus; NoFocus also keeps it out of the
    // Tab order, so Tab passes over the recorded deliveries. The hint shows where the value is
    // empty.
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setStyleSheet(kFieldStyle);
    return field;
}

QLineEdit* entryField(const QString& hint, const QString& name) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setPlaceholderText(hint);
    // The placeholder disappears once something is typed, so the hint is also set as the name that
    // screen readers announce.
    field->setAccessibleName(hint);
    field->setStyleSheet(kFieldStyle);
    return field;
}

ChooserField* chooser(const QString& hint, const QString& name) {
    auto* field = new ChooserField(hint);
    field->setObjectName(name);
    field->setStyleSheet(kFieldStyle);
    field->setMark(Glyph::icon(Glyph::Kind::DropDown, Qt::black, 20));
    return field;
}

QWidget* pair(const QString& label, const QString& value, const QString& name) {
    return LabelOver::labelOver(label, value, name, QFont::Bold, true);
}

QWidget* quantityColumn(const QString& label, const QString& value, const QString& name) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 6, 4, 6);
    column->addWidget(new AppText(label, 13, QColor(0x61, 0x61, 0x61), Qt::AlignHCenter));
    auto* shown = new AppText(value, 14, Qt::black, Qt::AlignHCenter, QFont::Bold);
    shown->setObjectName(name);
    // A long value, such as a list of several grades, wraps within its third of the width instead
    // of widening the page.
    shown->setWordWrap(true);
    column->addWidget(shown);
    return box;
}

QWidget* card(const QString& name) {
    auto* c = new QWidget;
    c->setObjectName(name);
    // Lets a plain QWidget paint the background and border from its style sheet.
    c->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one object, so the border and rounded corners do not pass on to the
    // widgets inside the card. The name must match the object name set above.
    c->setStyleSheet(u'#' + name +
                     QStringLiteral(" { background: white; border: 1px solid #9e9e9e; border-radius: 10px; }"));
    return c;
}

QPushButton* bottomButton(const QString& label, const QString& name, std::function<void()> onTap) {
    QPushButton* b = FileTiles::barButton(name, label, std::move(onTap));
    b->setFixedHeight(50);
    return b;
}

// The colour is just a sign: the grey button stays enabled, and the tap handler decides for itself
// whether there is something to do.
void paintBottom(QPushButton* b, bool black) {
    // A grey that the white text reads on (4.6:1); the focus border is light on black and black on the grey,
    // which a light grey hardly differs from.
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; }"
                                    "QPushButton:focus { border: 2px solid %2; }")
                         .arg(black ? QStringLiteral("black") : QStringLiteral("#757575"),
                              black ? QStringLiteral("#bdbdbd") : QStringLiteral("black")));
}

// The entries of `all` a choice dialog's search shows; `shown` stays as it was for one or two characters.
template <class T, class Name> void narrow(QList<T>& shown, const QList<T>& all, const QString& search, Name name) {
    QStringList names;
    for (const T& t : all)
        names << name(t);
    // A position is never negative, so a list holding -1 cannot be mistaken for a search result.
    // An empty result is a real one and empties the shown list.
    const QList<int> unchanged{-1};
    const QList<int> positions = narrowChoices(names, search, unchanged);
    if (positions == unchanged)
        return;
    shown.clear();
    // Copies by position rather than by name, so two entries with the same name both stay and keep
    // their own ids.
    for (int i : positions)
        shown << all.at(i);
}

} // namespace

SuppliesPoDetails::SuppliesPoDetails(const ProjectScope& scope, const Order& order, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_order(order)
    , m_frame(this, scope.projectName.toUpper()) {
    nameAfter(QStringLiteral("UPDATE PROGRESS"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("suppliesPoDetails"));
    // Must come before buildPage, which puts these texts into the quantity columns.
    m_header = SuppliesPoRules::headerTexts(order.order_details);

    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("detailsScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(buildPage());
    m_frame.stack()->setContent(m_scroll);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &SuppliesPoDetails::fetchtPurchaseOrderChallanByOrder);

    // The bottom bar stays usable while the page loads.
    auto* bar = new QWidget;
    auto* halves = new QHBoxLayout(bar);
    halves->setContentsMargins(0, 0, 0, 0);
    halves->setSpacing(1);
    m_partial = bottomButton(QStringLiteral("PARTIALLY DELIVERED"), QStringLiteral("partialButton"),
                             [this] { partiallyDelivered(); });
    m_complete =
        bottomButton(QStringLiteral("ORDER COMPLETE"), QStringLiteral("completeButton"), [this] { orderComplete(); });
    halves->addWidget(m_partial);
    halves->addWidget(m_complete);
    // The bar goes into the screen's own layout, below the scrolling page, so it does not scroll
    // away. The cast is unchecked and relies on that layout being a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(bar);
    // With nothing loaded yet, this call gets no further than painting the partial button.
    redraw();
}

void SuppliesPoDetails::initState() {
    fetchtPurchaseOrderChallanByOrder();
}

// Fills the upper part from the order given to the constructor and leaves the delivery column
// empty for redraw. The entry card is made here once and not again, which is why a redraw does not
// lose what was typed.
QWidget* SuppliesPoDetails::buildPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(0);

    auto* band = new QWidget;
    band->setFixedHeight(50);
    auto* bandLine = new QHBoxLayout(band);
    bandLine->setContentsMargins(12, 0, 12, 0);
    // Equal stretches on both sides centre the heading in the space to the left of the button, not
    // across the whole band.
    bandLine->addStretch(1);
    bandLine->addWidget(new AppText(QStringLiteral("UPDATE PROGRESS"), 16, Qt::black, Qt::AlignCenter, QFont::Bold));
    bandLine->addStretch(1);
    const QString orderId = textOf(m_order.order_id);
    const QString poNo = textOf(m_order.po_no);
    // The id and number are captured as copies, so the button needs nothing from the surrounding
    // function later.
    QPushButton* viewPo = StatusMarks::outlinedButton(QStringLiteral("VIEW PO"), [this, orderId, poNo] {
        navigator()->push(OrderOpeners::poPreview(m_scope, orderId, poNo));
    });
    viewPo->setObjectName(QStringLiteral("viewPoButton"));
    viewPo->setFixedSize(100, 35);
    bandLine->addWidget(viewPo);
    column->addWidget(band);
    column->addWidget(StatusMarks::divider(Qt::black));

    auto* header = new QWidget;
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(12, 6, 12, 6);
    grid->addWidget(pair(QStringLiteral("P.O. No."), poNo, QStringLiteral("poNo")), 0, 0);
    grid->addWidget(pair(QStringLiteral("P.O. Date"), textOf(m_order.po_created_at), QStringLiteral("poDate")), 1, 0);
    grid->addWidget(pair(QStringLiteral("Slab No"), textOf(m_order.slab_name), QStringLiteral("slabNo")), 2, 0);
    grid->addWidget(pair(QStringLiteral("Booking Type"), textOf(m_order.grade_name), QStringLiteral("bookingType")), 0,
                    1);
    grid->addWidget(pair(QStringLiteral("Project Name"), textOf(m_order.project_name), QStringLiteral("projectName")),
                    1, 1);
    grid->addWidget(pair(QStringLiteral("Vendor Name"), textOf(m_order.vender_name), QStringLiteral("vendorName")), 2,
                    1);
    column->addWidget(header);
    column->addWidget(StatusMarks::divider(Qt::black));

    auto* quantities = new QWidget;
    auto* three = new QHBoxLayout(quantities);
    three->setContentsMargins(6, 0, 6, 0);
    three->addWidget(quantityColumn(QStringLiteral("P.O. Quantity"), m_header.ordered, QStringLiteral("orderedText")),
                     1);
    three->addWidget(quantityColumn(QStringLiteral("Grades"), m_header.grades, QStringLiteral("gradesText")), 1);
    three->addWidget(
        quantityColumn(QStringLiteral("Delivered Quantity"), m_header.delivered, QStringLiteral("deliveredText")), 1);
    column->addWidget(quantities);
    column->addWidget(StatusMarks::divider(Qt::black));

    auto* deliveries = new QWidget;
    m_deliveryColumn = new QVBoxLayout(deliveries);
    m_deliveryColumn->setContentsMargins(10, 10, 10, 0);
    m_deliveryColumn->setSpacing(10);
    column->addWidget(deliveries);
    column->addWidget(buildEntryCard());
    // On a tall window the spare height goes below the entry card instead of spreading the
    // sections apart.
    column->addStretch(1);
    return page;
}

// Creates the input fields that entry() reads and clearEntry() empties. A new field has to be
// added to both, or it would be left out of the submit or stay filled after one.
QWidget* SuppliesPoDetails::buildEntryCard() {
    auto* holder = new QWidget;
    auto* outer = new QVBoxLayout(holder);
    outer->setContentsMargins(10, 10, 10, 0);
    QWidget* entry = card(QStringLiteral("entryCard"));
    auto* rows = new QVBoxLayout(entry);
    rows->setContentsMargins(0, 8, 0, 8);

    m_gradeField = chooser(QStringLiteral("Select Grade"), QStringLiteral("gradeField"));
    connect(m_gradeField, &ChooserField::tapped, this, [this] {
        // A tap does nothing while there are no grades, as before the first reply.
        if (!m_grades.isEmpty())
            openPicker(Picker::Grade);
    });
    rows->addWidget(labelled(QStringLiteral("Grade"), m_gradeField));

    m_quantity = entryField(QStringLiteral("Enter Quantity"), QStringLiteral("quantityField"));
    m_quantity->setFixedWidth(250);
    // textEdited is emitted for the user's typing but not for setText, so writing the filtered
    // text back does not start this handler again. The text is replaced only when the filter
    // changed it, because setText moves the cursor to the end.
    connect(m_quantity, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const QString kept = amountInputFilter(typed);
        if (kept != typed)
            m_quantity->setText(kept);
    });
    auto* quantityLine = new QWidget;
    auto* ql = new QHBoxLayout(quantityLine);
    ql->setContentsMargins(0, 0, 0, 0);
    ql->addWidget(m_quantity);
    ql->addStretch(1);
    rows->addWidget(labelled(QStringLiteral("Quantity"), quantityLine));

    m_vehicle = entryField(QStringLiteral("Enter Vehicle No"), QStringLiteral("vehicleField"));
    QPushButton* sameVehicle = StatusMarks::outlinedButton(QStringLiteral("Same Vehicle"), [this] {
        // Copies from the last delivery in the list, and does nothing when there is none. The
        // vehicle number is held in chalan_type, the same field the delivery card shows under
        // "Vehicle No.".
        if (!m_deliveries.isEmpty())
            m_vehicle->setText(textOf(m_deliveries.last().chalan_type));
    });
    sameVehicle->setObjectName(QStringLiteral("sameVehicleButton"));
    rows->addWidget(labelled(QStringLiteral("Vehicle No."), m_vehicle, sameVehicle));

    m_challanNo = entryField(QStringLiteral("Enter Challan No."), QStringLiteral("challanNoField"));
    QPushButton* sameChallan = StatusMarks::outlinedButton(QStringLiteral("Same Challan"), [this] {
        if (!m_deliveries.isEmpty())
            m_challanNo->setText(textOf(m_deliveries.last().challan_no));
    });
    sameChallan->setObjectName(QStringLiteral("sameChallanButton"));
    rows->addWidget(labelled(QStringLiteral("Challan No."), m_challanNo, sameChallan));

    m_date = new DateField(QStringLiteral("Select Delivery Date"), QStringLiteral("dd-MM-yyyy"));
    m_date->setObjectName(QStringLiteral("deliveryDateField"));
    m_date->setStyleSheet(kFieldStyle);
    const QDate today = QDate::currentDate();
    // Offers the last seven days and today: on the 20th the range runs from the 13th to the 20th.
    m_date->setRange(today.addDays(-7), today);
    rows->addWidget(labelled(QStringLiteral("Delivery Date"), m_date));

    m_handover = chooser(QStringLiteral("Select Contractor"), QStringLiteral("handoverField"));
    connect(m_handover, &ChooserField::tapped, this, [this] {
        if (!m_contractors.isEmpty())
            openPicker(Picker::Contractor);
    });
    rows->addWidget(labelled(QStringLiteral("Handover to"), m_handover));

    // Its list stays empty until a contractor has been chosen and the reply with that contractor's
    // work orders has come, so earlier taps open nothing.
    m_workOrder = chooser(QStringLiteral("Select Work Order No."), QStringLiteral("workOrderField"));
    connect(m_workOrder, &ChooserField::tapped, this, [this] {
        if (!m_workOrders.isEmpty())
            openPicker(Picker::WorkOrder);
    });
    rows->addWidget(labelled(QStringLiteral("Work Order No."), m_workOrder));

    m_remark = new QPlainTextEdit;
    m_remark->setObjectName(QStringLiteral("remarkField"));
    m_remark->setPlaceholderText(QStringLiteral("Enter Remark"));
    m_remark->setAccessibleName(QStringLiteral("Remark."));
    // Tab moves on to the next control instead of putting a tab character into the remark.
    m_remark->setTabChangesFocus(true);
    m_remark->setStyleSheet(kFieldStyle);
    // Room for four lines plus 16 pixels for padding and border; with a line spacing of 17 that
    // makes 84.
    m_remark->setFixedHeight(m_remark->fontMetrics().lineSpacing() * 4 + 16);
    rows->addWidget(labelled(QStringLiteral("Remark."), m_remark));
    outer->addWidget(entry);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 10, 0, 0);
    const QString orderId = textOf(m_order.order_id);
    QPushButton* upload = StatusMarks::outlinedButton(QStringLiteral("UPLOAD CHALLAN"), [this, orderId] {
        // The upload screen gets only the project's id and name; the remaining parts of the scope
        // are passed empty, so the tower chosen here does not carry over.
        const ProjectScope scope{m_scope.projectId, QString(), m_scope.projectName, QString(), QString()};
        navigator()->push(new UploadChallanofPo(scope, orderId));
    });
    upload->setObjectName(QStringLiteral("uploadChallanButton"));
    // Kept as a member because the submit hands this button to the request options.
    m_addMore = StatusMarks::outlinedButton(QStringLiteral("UPDATE & ADD MORE"), [this] { updateAndAddMore(); });
    m_addMore->setObjectName(QStringLiteral("addMoreButton"));
    for (QPushButton* b : {upload, m_addMore}) {
        b->setFixedHeight(40);
        b->setFont(Theme::font(14, QFont::Bold));
        buttons->addWidget(b, 1);
    }
    outer->addLayout(buttons);
    return holder;
}

// Shows one recorded delivery with the same rows as the entry card, but read-only. Nothing typed
// here can reach a submit, because entry() reads the entry card's own fields.
QWidget* SuppliesPoDetails::deliveryCard(int index) {
    QWidget* c = card(QStringLiteral("deliveryCard"));
    // A position outside the list gives an empty card rather than null, so the caller can add the
    // result without a check.
    if (index < 0 || index >= m_deliveries.size())
        return c;
    const auto& d = m_deliveries.at(index);
    auto* rows = new QVBoxLayout(c);
    rows->setContentsMargins(0, 8, 0, 8);
    rows->addWidget(labelled(QStringLiteral("Grade"), shownValue(textOf(d.grad_name), QStringLiteral("Select Grade"),
                                                                 QStringLiteral("shownGrade"))));
    auto* quantity = new QWidget;
    auto* ql = new QHBoxLayout(quantity);
    ql->setContentsMargins(0, 0, 0, 0);
    QLineEdit* q =
        shownValue(textOf(d.chalan_quantity), QStringLiteral("Enter Quantity"), QStringLiteral("shownQuantity"));
    q->setFixedWidth(250);
    ql->addWidget(q);
    // The unit stands right beside the number; the stretch after it keeps the two together at the
    // left.
    ql->addWidget(new AppText(textOf(d.casting_unit_name), 14));
    ql->addStretch(1);
    rows->addWidget(labelled(QStringLiteral("Quantity"), quantity));
    rows->addWidget(
        labelled(QStringLiteral("Vehicle No."), shownValue(textOf(d.chalan_type), QStringLiteral("Enter Vehicle No"),
                                                           QStringLiteral("shownVehicle"))));
    rows->addWidget(labelled(QStringLiteral("Challan No."),
                             shownValue(textOf(d.challan_no), QString(), QStringLiteral("shownChallanNo"))));
    rows->addWidget(labelled(QStringLiteral("Delivery On."),
                             shownValue(textOf(d.delivery_date), QString(), QStringLiteral("shownDate"))));
    rows->addWidget(labelled(QStringLiteral("Handover to"),
                             shownValue(textOf(d.company_name), QString(), QStringLiteral("shownHandover"))));
    rows->addWidget(labelled(QStringLiteral("Work Order No."),
                             shownValue(textOf(d.work_order_number), QString(), QStringLiteral("shownWorkOrder"))));
    auto* remark = new QPlainTextEdit(textOf(d.stock_remark));
    remark->setObjectName(QStringLiteral("shownRemark"));
    remark->setReadOnly(true);
    remark->setFocusPolicy(Qt::NoFocus);
    remark->setStyleSheet(kFieldStyle);
    remark->setFixedHeight(remark->fontMetrics().lineSpacing() * 4 + 16);
    rows->addWidget(labelled(QStringLiteral("Remark"), remark));
    return c;
}

void SuppliesPoDetails::fetchtPurchaseOrderChallanByOrder() {
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("order_id"), textOf(m_order.order_id)}};
    // Runs for the first load and for a retry alike, so both start from the loading page. It ends
    // with redraw on success or with the stack's failure handler.
    m_frame.stack()->showLoading();
    Api::fetch<ResponseGetPoChallanByOrder>(
        QStringLiteral("get-chalan-by-order"), fields, this,
        [this](ResponseGetPoChallanByOrder&& r) {
            // The reply goes into two lists: a search narrows the first, which the picker shows,
            // and the second keeps the full set to search in again.
            m_grades = m_allGrades = r.grade_details;
            m_contractors = m_allContractors = r.contractor_list;
            m_deliveries = r.chalan_details;
            // Set before redraw, which otherwise stops early and leaves the loading page up.
            m_loaded = true;
            redraw();
        },
        m_frame.stack()->failure());
}

void SuppliesPoDetails::redraw() {
    // Painted before the check for loaded data, so the button has its look from the start and
    // turns black once there is a delivery.
    paintBottom(m_partial, !m_deliveries.isEmpty());
    if (!m_loaded)
        return;
    // The old cards are removed first, so a redraw after an added delivery does not show the
    // earlier ones twice.
    clearLayout(m_deliveryColumn);
    for (int i = 0; i < m_deliveries.size(); ++i)
        m_deliveryColumn->addWidget(deliveryCard(i));
    m_frame.stack()->showContent();
}

// ---- choices

void SuppliesPoDetails::openPicker(Picker kind) {
    // The texts are picked by the numeric value of the kind, so their order has to follow the
    // Picker enum: grade, contractor, work order.
    static const struct {
        const char* title;
        const char* search;
    } kTexts[] = {{"SELECT GRADE", "Search Grade"},
                  {"SELECT CONTRACTOR", "Search Contractor"},
                  {"SELECT WORK ORDER NO.", "Search Work Order No."}};
    const auto& t = kTexts[int(kind)];
    auto* picker = new ChoicePickerDialog(QString::fromLatin1(t.title), QString::fromLatin1(t.search), QString(),
                                          PlainDialog::Options{.buttonBar = true});
    picker->fillTwoThirds();
    connect(picker, &ChoicePickerDialog::searchEdited, this, &SuppliesPoDetails::searchPicker);
    connect(picker, &ChoicePickerDialog::entryTapped, this, &SuppliesPoDetails::tapPicker);
    // The dialog and its kind are stored before refreshPicker, which returns without a dialog and
    // chooses its list by the kind.
    m_picker = picker;
    m_pickerKind = kind;
    refreshPicker();
    navigator()->pushDialog(picker);
}

void SuppliesPoDetails::refreshPicker() {
    // The reply with the work orders calls this too and may come when no picker is open.
    if (!m_picker)
        return;
    QList<ChoicePickerDialog::Entry> entries;
    switch (m_pickerKind) {
    case Picker::Grade:
        // Entries follow the order of the narrowed list, so the row that a tap reports is a
        // position in that same list. The chosen mark compares ids, not names, and therefore
        // survives a search.
        for (const GradeDetail& g : std::as_const(m_grades))
            entries << ChoicePickerDialog::Entry{textOf(g.grade_type_name), {}, textOf(g.grade_type_id) == m_gradeId};
        break;
    case Picker::Contractor:
        for (const ContractorList& c : std::as_const(m_contractors))
            entries << ChoicePickerDialog::Entry{
                textOf(c.mst_company_name), {}, textOf(c.mst_company_id) == m_companyId};
        break;
    case Picker::WorkOrder:
        for (const WoList& w : std::as_const(m_workOrders))
            entries << ChoicePickerDialog::Entry{
                textOf(w.work_order_number), {}, textOf(w.work_order_id) == m_workOrderId};
        break;
    }
    m_picker->setEntries(entries);
}

void SuppliesPoDetails::searchPicker(const QString& search) {
    switch (m_pickerKind) {
    case Picker::Grade:
        // Each search starts from the full list, not from the last result, so deleting characters
        // brings entries back.
        narrow(m_grades, m_allGrades, search, [](const GradeDetail& g) { return textOf(g.grade_type_name); });
        break;
    case Picker::Contractor:
        narrow(m_contractors, m_allContractors, search,
               [](const ContractorList& c) { return textOf(c.mst_company_name); });
        break;
    case Picker::WorkOrder:
        narrow(m_workOrders, m_allWorkOrders, search, [](const WoList& w) { return textOf(w.work_order_number); });
        break;
    }
    refreshPicker();
}

void SuppliesPoDetails::tapPicker(int row) {
    switch (m_pickerKind) {
    case Picker::Grade:
        // The row counts within the narrowed list, so it is checked against that list and not
        // against the full one.
        if (row < 0 || row >= m_grades.size())
            return;
        // The id is kept apart from the visible text: the text goes into the field, the id marks
        // the choice in the picker, and entry() hands over both.
        m_gradeId = textOf(m_grades.at(row).grade_type_id);
        m_gradeName = textOf(m_grades.at(row).grade_type_name);
        m_gradeField->setText(m_gradeName);
        break;
    case Picker::Contractor: {
        if (row < 0 || row >= m_contractors.size())
            return;
        const QString id = textOf(m_contractors.at(row).mst_company_id);
        // Tapping the same contractor again keeps the chosen work order. With a different one, the
        // id, the text and both lists go at once, so an old work order can neither be chosen nor
        // sent while the new list loads.
        if (id != m_companyId) {
            // The work orders shown so far belong to the earlier contractor.
            m_workOrderId.clear();
            m_workOrder->clear();
            m_workOrders.clear();
            m_allWorkOrders.clear();
        }
        m_companyId = id;
        m_handover->setText(textOf(m_contractors.at(row).mst_company_name));
        // Called after m_companyId is set, because the request reads the contractor from it.
        fetchWorkOrderNoWithContractor();
        break;
    }
    case Picker::WorkOrder:
        if (row < 0 || row >= m_workOrders.size())
            return;
        m_workOrderId = textOf(m_workOrders.at(row).work_order_id);
        m_workOrder->setText(textOf(m_workOrders.at(row).work_order_number));
        break;
    }
    // Moves the chosen mark to the tapped entry. The early returns above skip it, as nothing
    // changed there.
    refreshPicker();
}

void SuppliesPoDetails::fetchWorkOrderNoWithContractor() {
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("company_id"), m_companyId}};
    Api::fetch<ResponseGetContractorNo>(
        QStringLiteral("get-contractor-by-wo-list"), fields, this, m_woLatest,
        [this](ResponseGetContractorNo&& r) {
            // Both lists are replaced together, and the refresh brings the new entries into a
            // picker that is already open.
            m_workOrders = m_allWorkOrders = r.wo_list;
            refreshPicker();
        },
        m_frame.stack()->failure());
}

// ---- the entry and its submits

SuppliesPoRules::Entry SuppliesPoDetails::entry() const {
    // Gathers the form as it stands at the moment of the call. The checks and the later submit
    // each call it anew, so nothing has to be carried through the confirmation dialog.
    SuppliesPoRules::Entry e;
    e.gradeId = m_gradeId;
    e.gradeName = m_gradeName;
    e.quantity = m_quantity->text();
    e.vehicleNo = m_vehicle->text();
    e.challanNo = m_challanNo->text();
    // Without a chosen date the text is empty; otherwise the 5th of March 2024 becomes
    // "05-03-2024".
    e.deliveryDate = m_date->date() ? m_date->date()->toString(QStringLiteral("dd-MM-yyyy")) : QString();
    e.remark = m_remark->toPlainText();
    e.companyId = m_companyId;
    e.contractorName = m_handover->text();
    e.workOrderId = m_workOrderId;
    e.workOrderNo = m_workOrder->text();
    return e;
}

void SuppliesPoDetails::clearEntry() {
    // The ids live outside the fields, so emptying the texts alone would leave the old choices in
    // the next entry.
    m_gradeId.clear();
    m_gradeName.clear();
    m_companyId.clear();
    m_workOrderId.clear();
    // The list needs one common element type, so the choosers are cast to their QLineEdit base.
    for (QLineEdit* f : {static_cast<QLineEdit*>(m_gradeField), m_quantity, m_vehicle, m_challanNo,
                         static_cast<QLineEdit*>(m_handover), static_cast<QLineEdit*>(m_workOrder)})
        f->clear();
    m_date->setDate(std::nullopt);
    m_remark->clear();
}

void SuppliesPoDetails::refuse(const QString& message) {
    showCloseDialog(this, QString(), message);
}

void SuppliesPoDetails::updateAndAddMore() {
    // Checks the entry against the order and the deliveries so far. A silent verdict ends without
    // a word, a refusal shows its message, and anything else leads to the question; nothing is
    // sent before the user confirms.
    const auto check = SuppliesPoRules::checkEntry(entry(), m_order.order_details, m_deliveries);
    if (check.verdict == Verdict::Silent)
        return;
    if (check.verdict == Verdict::Refuse) {
        refuse(check.message);
        return;
    }
    showQuestionDialog(this, QStringLiteral("Update Order"),
                       QStringLiteral("Are you sure, you want to update? Once updated it cannot be amended!"),
                       [self = QPointer(this)] {
                           if (self)
                               self->submitPurchaseOrderAddMore();
                       });
}

void SuppliesPoDetails::partiallyDelivered() {
    // An order without deliveries cannot be marked as partial; this matches the grey button.
    if (m_deliveries.isEmpty())
        return;
    // The entry goes unchecked, but never above what may still be delivered.
    const auto check = SuppliesPoRules::checkAllowance(entry(), m_order.order_details, m_deliveries);
    if (check.verdict == Verdict::Silent)
        return;
    if (check.verdict == Verdict::Refuse) {
        refuse(check.message);
        return;
    }
    showQuestionDialog(this, QStringLiteral("Purchase Order"),
                       QStringLiteral("Are you sure, you want to deliver this order as partial?"),
                       [self = QPointer(this)] {
                           if (self)
                               self->submitStatus(Submit::Partial);
                       });
}

void SuppliesPoDetails::orderComplete() {
    const SuppliesPoRules::Entry e = entry();
    // Grade, quantity and vehicle decide whether the form counts as blank. With just a challan
    // number typed it still does, and the full check is skipped.
    if (e.gradeName.isEmpty() && e.quantity.isEmpty() && e.vehicleNo.isEmpty()) {
        // A blank form is enough when deliveries are already recorded; without them there is
        // nothing to complete, so a grade is asked for.
        if (m_deliveries.isEmpty()) {
            refuse(QStringLiteral("Please select grade."));
            return;
        }
    } else {
        // Once one of the three is filled, the entry has to pass the same check as an added
        // delivery, since it is sent along with the completion.
        const auto check = SuppliesPoRules::checkEntry(e, m_order.order_details, m_deliveries);
        if (check.verdict == Verdict::Silent)
            return;
        if (check.verdict == Verdict::Refuse) {
            refuse(check.message);
            return;
        }
    }
    auto* extra = new QWidget;
    auto* column = new QVBoxLayout(extra);
    column->setContentsMargins(0, 8, 0, 0);
    column->addWidget(new AppText(QStringLiteral("Write Your Remarks"), 14, Qt::black));
    // Starts with the remarks typed earlier, so cancelling the question and opening it again does
    // not lose them.
    auto* remarks = new QPlainTextEdit(m_completionRemarks);
    remarks->setObjectName(QStringLiteral("completionRemarks"));
    remarks->setPlaceholderText(QStringLiteral("Enter remarks"));
    remarks->setAccessibleName(QStringLiteral("Write Your Remarks"));
    remarks->setTabChangesFocus(true);
    remarks->setFixedHeight(155);
    remarks->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #eeeeee; border: none; padding: 6px; }"));
    // Every change is copied into the member, because submitStatus reads the remarks from there
    // and not from the dialog's field.
    connect(remarks, &QPlainTextEdit::textChanged, this,
            [this, remarks] { m_completionRemarks = remarks->toPlainText(); });
    column->addWidget(remarks);
    showQuestionDialog(
        this, QStringLiteral("Purchase Order"),
        QStringLiteral("Are you sure you want to complete this purchase order?"),
        [self = QPointer(this)] {
            if (self)
                self->submitStatus(Submit::Complete);
        },
        extra);
}

// Runs after the confirmation. The reply has the same type as the first load, so the page is
// brought up to date from it without a second fetch.
void SuppliesPoDetails::submitPurchaseOrderAddMore() {
    Fields fields{
        {QStringLiteral("user_id"), userId()},
        {QStringLiteral("order_id"), textOf(m_order.order_id)},
        {QStringLiteral("project_id"), m_scope.projectId},
        {QStringLiteral("towar_id"), m_scope.towarId},
        {QStringLiteral("supplier_details_json"), SuppliesPoRules::supplierDetailsJson(entry(), Submit::AddMore)}};
    Api::ActOptions options;
    options.button = m_addMore;
    options.busySign = LoadingBox::sign();
    options.onProblem = [self = QPointer(this)](const Api::Problem& p) {
        if (!self)
            return;
        // The page comes back as it was, the entry as typed.
        self->m_frame.stack()->showContent();
        // A refusal that carries its own message shows that message; other problems, and a refusal
        // without text, get the general wording.
        showMessageAlert(self, p.refused() && !p.msg.isEmpty() ? p.msg : Api::problemText(p));
    };
    const bool started = Api::act<ResponseGetPoChallanByOrder>(
        this, QStringLiteral("set-chalan-by-order"), fields,
        [this](ResponseGetPoChallanByOrder&& r) {
            m_grades = r.grade_details;
            // The new deliveries are stored before redraw, which builds the cards and the colour
            // of the partial button from them. The entry is cleared only here, after success, so a
            // failed submit keeps what was typed.
            m_deliveries = r.chalan_details;
            clearEntry();
            redraw();
            showCloseDialog(this, QStringLiteral("Purchase Order"), QStringLiteral("Order received successfully."));
            // Waits a second for the rebuilt page to settle, then scrolls to its end, where the
            // empty entry card is. With the screen as context the timer lapses if the screen is
            // destroyed, and the visibility check skips one that is covered.
            QTimer::singleShot(1000, this, [this] {
                if (isVisible())
                    m_scroll->verticalScrollBar()->setValue(m_scroll->verticalScrollBar()->maximum());
            });
        },
        options);
    // The loading page comes up only when a request really started, since its reply or its problem
    // handler is what takes the page away again.
    if (started)
        m_frame.stack()->showLoading();
}

// Serves both closing submits: the kind selects the button, the service operation, the message and
// the form of the JSON. The current entry goes along in both cases.
void SuppliesPoDetails::submitStatus(Submit submit) {
    const bool complete = submit == Submit::Complete;
    Fields fields{{QStringLiteral("user_id"), userId()},
                  {QStringLiteral("order_id"), textOf(m_order.order_id)},
                  {QStringLiteral("project_id"), m_scope.projectId},
                  {QStringLiteral("towar_id"), m_scope.towarId},
                  {QStringLiteral("supplier_details_json"), SuppliesPoRules::supplierDetailsJson(entry(), submit)}};
    // The remarks from the completion dialog are sent only when completing, as the partial
    // question does not ask for them.
    if (complete)
        fields.append({QStringLiteral("remark"), m_completionRemarks});
    Api::ActOptions options;
    options.button = complete ? m_complete : m_partial;
    options.busySign = LoadingBox::sign();
    Api::act<Api::NoPayload>(
        this, complete ? QStringLiteral("complete-chalan-by-order") : QStringLiteral("set-partial-chalan-by-order"),
        fields,
        [this, complete](Api::NoPayload&&) {
            const QString message = complete ? QStringLiteral("You have successfully updated order status.")
                                             : QStringLiteral("Order has been partially delivered successfully.");
            // Any close of the result ends the screen: the order has changed its state.
            showCloseDialog(this, QStringLiteral("Purchase Order"), message, [self = QPointer(this)] {
                // The pop passes true as the screen's result. The check matters because the result
                // dialog may be closed when the screen has already left the navigator.
                if (self && self->navigator())
                    self->navigator()->pop(true);
            });
        },
        options);
}
