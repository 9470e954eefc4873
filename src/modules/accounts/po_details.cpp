/*
 * Shows one purchase order request as an editable form, or as a read-only one from which vendor
 * quotes are requested. The first load fetches the choice lists, and for approve status 1 the
 * vendors too; takeDefaults then fills the state from the order and builds the form once. From
 * there m_rows is the truth: card signals and pickers write to it, mostly by row id, and redraw
 * brings cards and buttons in line. Pickers work on lists of indexes into the full choices, so a
 * tapped row is translated before use. Approving, rejecting and requesting quotes all go through
 * send, which allows one request at a time and leaves the screen after a success.
 */
#include "modules/accounts/po_details.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/app_services.h"
#include "core/date_format.h"
#include "core/number_format.h"
#include "core/records/grade_description.h"
#include "core/rules/cities_service.h"
#include "core/rules/request_purchase_order_rules.h"
#include "core/string_extension.h"
#include "core/timing.h"
#include "modules/accounts/account_look.h"
#include "modules/accounts/account_rules.h"
#include "modules/accounts/choice_dialog.h"
#include "modules/accounts/paymentdue/po_preview_html.h"
#include "modules/accounts/po_details_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/loading_box.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/navigation/api.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/requirement_pickers.h"
#include "ui/parts/requirement_row_card.h"
#include "ui/parts/requirement_rows.h"
#include "ui/widgets/suggestion_field.h"

namespace {

using get_purchase_order_default_request::FinishingTypeList;
using get_purchase_order_default_request::FinishingUnit;
using get_purchase_order_default_request::SlabDetail;

QWidget* labelPair(const QString& label, const QString& value, const QString& name) {
    return LabelOver::labelOver(label, value, name, QFont::Medium);
}

} // namespace

PoDetails::PoDetails(const ProjectScope& scope, const Order& order, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_order(order)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" - PO ASSIGNED")) {
    nameAfter(QStringLiteral("PO DETAILS"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("PoDetails"));
    // A retry runs the whole of initState again, which is why the replies must cope with a form
    // that is already built.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &PoDetails::initState);
}

void PoDetails::initState() {
    m_readOnly = poDetailsReadOnly(m_order.po_approve_status);
    m_frame.stack()->showLoading();
    const bool vendors = m_order.po_approve_status == u"1";
    // The form shows once the lists it needs are in.
    m_frame.stack()->expect(vendors ? 2 : 1);
    if (vendors)
        fetchPurchaseOrderRequistion();
    fetchDefaultPurchaseOrderCreate();
}

void PoDetails::fetchDefaultPurchaseOrderCreate() {
    Api::fetch<ResponsePurchaseDefaultOrderRequest>(
        QStringLiteral("get-finishing-default-list"), scopeFields(m_scope), this,
        [this](ResponsePurchaseDefaultOrderRequest&& r) { takeDefaults(std::move(r)); }, m_frame.stack()->failure());
}

void PoDetails::fetchPurchaseOrderRequistion() {
    Fields fields = scopeFields(m_scope);
    fields.append({QStringLiteral("order_id"), m_order.order_id});
    Api::fetch<ResponseGetPoRequistionForm>(
        QStringLiteral("po-requisition"), fields, this,
        [this](ResponseGetPoRequistionForm&& r) {
            m_vendors = std::move(r.vender_list);
            // An open vendor dialog is refilled from the new list; row -1 selects nothing and just
            // rebuilds the choices.
            if (m_vendorDialog)
                tapVendor(-1);
            // arrived() stands first on purpose. With m_loaded in front, a vendor reply that comes
            // before the defaults would skip the call and not be registered.
            if (m_frame.stack()->arrived() && m_loaded)
                m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

void PoDetails::takeDefaults(ResponsePurchaseDefaultOrderRequest&& reply) {
    // After a retry the form already exists and may hold edits, so a second reply is only
    // registered and its lists are dropped. Filling the rows again here would overwrite what the
    // user typed.
    if (m_loaded) {
        if (m_frame.stack()->arrived())
            m_frame.stack()->showContent();
        return;
    }
    m_types = std::move(reply.finishing_type_list);
    m_shownTypes = allChoices(m_types.size());
    m_slabs = std::move(reply.slab_details);
    m_shownSlabs = allChoices(m_slabs.size());
    // Without any requirement types the order's rows, date, units and remarks are not taken over.
    // m_rows then stays empty, which keeps OK TO ORDER disabled until a row is added.
    if (!m_types.isEmpty()) {
        m_requirementDate = m_order.casting_date;
        m_rows = rowsFromOrder(m_order);
        m_unitChoices = unitChoicesFromOrder(m_order);
        m_remarks = m_order.remarks;
    }
    // The order's slabs are turned into indexes into m_slabs, because the pickers and the submit
    // work with indexes. An index already taken is passed over, so equal entries are matched one
    // by one: with slabs A, B, A and A chosen twice, the first A gives 0 and the second gives 2.
    const QList<SlabDetail> chosen = markOrderSlabs(m_slabs, m_order.casting_for);
    m_chosenSlabs.clear();
    for (const SlabDetail& c : chosen)
        for (qsizetype i = 0; i < m_slabs.size(); ++i)
            if (m_slabs.at(i).slab_id == c.slab_id && m_slabs.at(i).slab_name == c.slab_name &&
                !m_chosenSlabs.contains(int(i))) {
                m_chosenSlabs << int(i);
                break;
            }
    // Set before redraw, because the state of the OK button depends on it.
    m_loaded = true;
    m_frame.stack()->setContent(buildContent());
    redraw();
    if (m_frame.stack()->arrived())
        m_frame.stack()->showContent();
}

// Runs once, from takeDefaults, after the order's values are in the members. The cards are not
// made here; m_rowsColumn is just the empty column that redraw fills.
QWidget* PoDetails::buildContent() {
    auto* form = new FormFrame;
    auto* heading = new QWidget;
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(0, 8, 0, 8);
    headingRow->addWidget(new AppText(QStringLiteral("PO DETAILS"), 16, Qt::black, Qt::AlignLeft, QFont::Bold), 1);
    // The preview gets the same scope and the order's own id and number, so it fetches its
    // document itself and shares no state with this form.
    auto* viewPo = new BorderButton(
        QStringLiteral("VIEW PO"),
        [this] { navigator()->push(new PoPreviewHtml(m_scope, m_order.order_id, m_order.po_no)); }, Qt::white);
    viewPo->setObjectName(QStringLiteral("viewPoButton"));
    headingRow->addWidget(viewPo);
    form->addWidget(heading);

    auto* pairs = new QWidget;
    auto* grid = new QGridLayout(pairs);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(labelPair(QStringLiteral("P.O. No."), m_order.po_no, QStringLiteral("poNoText")), 0, 0);
    grid->addWidget(labelPair(QStringLiteral("P.O. Status"), AccountRules::poStatusWord(m_order.po_status),
                              QStringLiteral("poStatusText")),
                    1, 0);
    grid->addWidget(labelPair(QStringLiteral("Slab No"), m_order.slab_name, QStringLiteral("slabNoText")), 2, 0);
    grid->addWidget(labelPair(QStringLiteral("Booking Type"), m_order.grade_name, QStringLiteral("bookingTypeText")), 0,
                    1);
    grid->addWidget(labelPair(QStringLiteral("Project Name"), m_order.project_name, QStringLiteral("projectNameText")),
                    1, 1);
    grid->addWidget(labelPair(QStringLiteral("Requested By"), m_order.raised_by, QStringLiteral("requestedByText")), 2,
                    1);
    form->addWidget(pairs);
    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: #9e9e9e; border: none;"));
    form->addWidget(divider);

    m_rowsColumn = new QWidget;
    auto* rowsLayout = new QVBoxLayout(m_rowsColumn);
    rowsLayout->setContentsMargins(0, 8, 0, 8);
    rowsLayout->setSpacing(12);
    form->addWidget(m_rowsColumn);

    form->addWidget(new AppText(QStringLiteral("Other Remarks"), 15, Qt::black, Qt::AlignLeft, QFont::Medium));
    auto* remarks = new QPlainTextEdit;
    remarks->setObjectName(QStringLiteral("remarksField"));
    remarks->setAccessibleName(QStringLiteral("Other Remarks"));
    remarks->setPlaceholderText(QStringLiteral("Enter Other Remarks"));
    remarks->setTabChangesFocus(true);
    remarks->setPlainText(m_remarks);
    // Room for three lines of the current font plus 16 pixels: a line spacing of 18 gives 18 * 3 +
    // 16 = 70.
    remarks->setFixedHeight(remarks->fontMetrics().lineSpacing() * 3 + 16);
    remarks->setEnabled(!m_readOnly);
    // Connected after setPlainText, so filling the field does not come back as an edit. From here
    // m_remarks follows each change and is what the submits send.
    connect(remarks, &QPlainTextEdit::textChanged, this, [this, remarks] { m_remarks = remarks->toPlainText(); });
    form->addWidget(remarks);

    // The approve and reject buttons exist only in the editable form. In the read-only one their
    // pointers are never set here, hence the null tests in redraw.
    if (!m_readOnly) {
        auto* more = new BorderButton(QStringLiteral("ADD MORE"), [this] { addMore(); });
        more->setObjectName(QStringLiteral("addMoreButton"));
        more->setFixedSize(180, 46);
        auto* moreRow = new QWidget;
        auto* moreLayout = new QHBoxLayout(moreRow);
        moreLayout->addWidget(more, 0, Qt::AlignHCenter);
        form->addWidget(moreRow);
        auto* reject = new SimpleButton(QStringLiteral("REJECT PO"), [this] { rejectPo(); });
        reject->setObjectName(QStringLiteral("rejectPoButton"));
        auto* ok = new SimpleButton(QStringLiteral("OK TO ORDER"), [this] { okToOrder(); });
        ok->setObjectName(QStringLiteral("okToOrderButton"));
        m_rejectButton = reject;
        m_okButton = ok;
        form->addAction(reject);
        form->addAction(ok);
    } else {
        auto* quote = new SimpleButton(QStringLiteral("GET VENDOR QUOTE"), [this] { openVendorDialog(); });
        quote->setObjectName(QStringLiteral("getVendorQuoteButton"));
        form->addAction(quote);
    }
    return form;
}

// The pointer goes into m_rows itself, so it must not be kept across anything that adds, removes
// or replaces rows. Callers look the row up afresh and treat null as a row that has since been
// removed.
POformDataArrayList* PoDetails::rowWithId(const QString& id) {
    for (POformDataArrayList& row : m_rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Safe to call before the form exists, when it does nothing. syncCards gets one function that
// makes a card for a row and one that places and fills it, so signal connections belong in the
// first and values in the second.
void PoDetails::redraw() {
    if (!m_rowsColumn)
        return;
    auto* layout = static_cast<QVBoxLayout*>(m_rowsColumn->layout());
    const QDate today = QDate::currentDate();
    RequirementRows::syncCards(
        m_cards, m_rows,
        [this, today](qsizetype i, const POformDataArrayList& row) {
            auto* card = new RequirementRowCard(i == 0, Timing::scaled(Timing::descriptionPauseMs),
                                                RequirementRowCard::Use::Approval);
            card->setEditable(!m_readOnly);
            // Runs from 1 January twenty years back to 1 January twenty years ahead. In 2030 that
            // is 1 January 2010 to 1 January 2050, so the last year is open for its first day
            // only.
            card->setDateRange(QDate(today.year() - 20, 1, 1), QDate(today.year() + 20, 1, 1));
            // The handlers capture the id rather than the position or a pointer, since both of
            // those can go stale when rows are added or removed.
            const QString id = row.id;
            connect(card, &RequirementRowCard::removeTapped, this, [this, id] { removeRow(id); });
            connect(card, &RequirementRowCard::typeTapped, this, [this, id] { openTypePicker(id); });
            auto setDescription = [this, id](const QString& text) {
                if (POformDataArrayList* r = rowWithId(id))
                    r->description = text;
            };
            connect(card, &RequirementRowCard::descriptionEdited, this, setDescription);
            // Typing only stores the text, while picking a suggestion also redraws, so the cards
            // are filled again from m_rows.
            connect(card, &RequirementRowCard::suggestionPicked, this, [this, setDescription](const QString& text) {
                setDescription(text);
                redraw();
            });
            // An edit here changes this one row. Choosing slabs goes through updateRequirementFor
            // instead and overwrites the text in all rows.
            connect(card, &RequirementRowCard::requirementForEdited, this, [this, id](const QString& text) {
                if (POformDataArrayList* r = rowWithId(id)) {
                    r->casting_for = text;
                    r->requirementForText = text;
                }
            });
            // No id is passed for slabs or the date, because both apply to the whole order and are
            // written to each row.
            connect(card, &RequirementRowCard::selectSlabTapped, this, &PoDetails::openSlabPicker);
            connect(card, &RequirementRowCard::datePicked, this, &PoDetails::pickDate);
            connect(card, &RequirementRowCard::quantityEdited, this,
                    [this, id](const QString& text) { setAmount(id, text, true); });
            connect(card, &RequirementRowCard::unitPriceEdited, this,
                    [this, id](const QString& text) { setAmount(id, text, false); });
            connect(card, &RequirementRowCard::unitTapped, this, [this, id] { openUnitPicker(id); });
            // Suggestions are answered at once from citiesService, which fetchGradeDescription
            // feeds with the similar descriptions of the last grade reply.
            card->descriptionField()->setProvider([this](const QString& text, SuggestionField::Answer answer) {
                answer(services().citiesService.getSuggestions(text));
            });
            return card;
        },
        [this, layout](qsizetype i, RequirementRowCard* card, const POformDataArrayList& row) {
            layout->insertWidget(int(i), card);
            card->setDateLabel(m_requirementDate);
            // The card is filled from a copy in which the shown requirement text is taken from
            // casting_for, so the stored row is not touched by drawing.
            POformDataArrayList shown = row;
            shown.requirementForText = row.casting_for;
            card->display(shown, std::nullopt);
        });
    // Approval needs a loaded form, at least one row and no request under way. Rejecting depends
    // on the last condition alone.
    if (m_okButton)
        m_okButton->setEnabled(m_loaded && !m_rows.isEmpty() && !m_sending);
    if (m_rejectButton)
        m_rejectButton->setEnabled(!m_sending);
}

// ---- rows

void PoDetails::addMore() {
    // Duplicates are refused before a new row is added, so the list does not grow while two
    // entries clash. okToOrder repeats the test because rows can be edited afterwards.
    if (hasDuplicateRequirement(m_rows)) {
        showMessageAlert(this, QStringLiteral("Entered Description is Already Added"));
        return;
    }
    m_rows << addMoreRow(m_rows);
    redraw();
}

void PoDetails::removeRow(const QString& id) {
    // Starts at 1, so the first row cannot be removed even if its id is passed in. An unknown id
    // changes nothing and only redraws.
    for (qsizetype i = 1; i < m_rows.size(); ++i)
        if (m_rows.at(i).id == id) {
            m_rows.removeAt(i);
            break;
        }
    redraw();
}

void PoDetails::updateRequirementFor(const QString& text) {
    for (POformDataArrayList& row : m_rows) {
        row.casting_for = text;
        row.requirementForText = text;
    }
    redraw();
}

void PoDetails::pickDate(const QDate& date) {
    // The date is kept in two forms, one for the label and one for the rows: 5 March begins "05
    // Mar" in the label and "05-03" in casting_date. All rows get the same date.
    m_requirementDate = DateFormat::format(date, QStringLiteral("dd MMM yyyy"));
    const QString casting = DateFormat::format(date, QStringLiteral("dd-MM-yyyy"));
    for (POformDataArrayList& row : m_rows)
        row.casting_date = casting;
    redraw();
}

void PoDetails::setAmount(const QString& id, const QString& typed, bool quantity) {
    if (POformDataArrayList* row = rowWithId(id)) {
        (quantity ? row->quantity : row->unit_price) = amountInputFilter(typed);
        row->total_amount = approvalRowTotal(row->quantity, row->unit_price);
    }
    redraw();
}

// ---- pickers

void PoDetails::openTypePicker(const QString& id) {
    // Each opening starts with the full list again. The index list goes to the picker by pointer,
    // and taps are translated through the same list.
    m_shownTypes = allChoices(m_types.size());
    auto* custom = new BorderButton(QStringLiteral("ADD CUSTOM TYPE"), [this, id] { openCustomTypeDialog(id); });
    custom->setObjectName(QStringLiteral("addCustomTypeButton"));
    RequirementPickers::show(
        this, &m_picker, RequirementRows::typePicker(custom), RequirementPickers::Kind::Type, id,
        {&m_shownTypes, [this] { return requirementTypeNames(m_types); }}, [this, id](int row) { pickType(id, row); },
        [this] { refreshPicker(); });
}

void PoDetails::pickType(const QString& id, int shownRow) {
    // The shown row is a position in the index list: with m_shownTypes holding 2 and 5, a tap on
    // row 1 means m_types.at(5). The last test catches an index that no longer fits the type list,
    // which a custom type can replace.
    POformDataArrayList* row = rowWithId(id);
    if (!row || shownRow < 0 || shownRow >= m_shownTypes.size() || m_shownTypes.at(shownRow) >= m_types.size())
        return;
    const FinishingTypeList& type = m_types.at(m_shownTypes.at(shownRow));
    row->grade_type_name = type.finishing_name.value_or(QString());
    row->grade_id = type.finishing_id.value_or(QString());
    row->requirementTypeText = row->grade_type_name;
    // m_lastType is the type the picker marks as chosen; m_gradeId is what fetchGradeDescription
    // sends, so it has to be set before that call.
    m_lastType = row->grade_id;
    m_gradeId = row->grade_id;
    if (m_picker.dialog)
        m_picker.dialog->closeDialog();
    redraw();
    fetchGradeDescription();
}

void PoDetails::openCustomTypeDialog(const QString& id) {
    // The type picker is closed first, so the custom type is not asked for on top of a list that
    // is about to be replaced.
    if (m_picker.dialog)
        m_picker.dialog->closeDialog();
    RequirementRows::askCustomType(
        this, m_scope, &m_types, [this](const QString& problem) { showCloseDialog(this, QString(), problem); },
        [this, id](QList<FinishingTypeList>&& types, const QString& name) {
            // The new list replaces m_types, so the old indexes are rebuilt before anything else.
            // The new type is then found by name; if the row has gone or the name is not in the
            // list, the list stays updated and no row changes.
            m_types = std::move(types);
            m_shownTypes = allChoices(m_types.size());
            POformDataArrayList* row = rowWithId(id);
            const qsizetype match = requirementTypeNamed(m_types, name);
            if (!row || match < 0)
                return;
            row->grade_id = m_types.at(match).finishing_id.value_or(QString());
            row->grade_type_name = m_types.at(match).finishing_name.value_or(QString());
            row->requirementTypeText = row->grade_type_name;
            m_lastType = row->grade_id;
            m_gradeId = row->grade_id;
            redraw();
            fetchGradeDescription();
        });
}

void PoDetails::openUnitPicker(const QString& id) {
    const POformDataArrayList* row = rowWithId(id);
    if (!row || m_readOnly)
        return;
    // The units belong to the row's grade, so they are requested when the picker opens. It shows
    // the choices at hand meanwhile, and the reply refreshes it. A row without a grade sends no
    // request.
    m_gradeId = row->grade_id;
    if (!m_gradeId.isEmpty())
        fetchGradeDescription();
    m_shownUnits = allChoices(m_unitChoices.size());
    RequirementPickers::show(
        this, &m_picker,
        new ChoicePickerDialog(QStringLiteral("Select Unit Type"), QStringLiteral("Select Unit Type"), QString()),
        RequirementPickers::Kind::Unit, id, {&m_shownUnits, [this] { return m_unitChoices; }},
        [this, id](int row) { pickUnit(id, row); }, [this] { refreshPicker(); });
}

void PoDetails::pickUnit(const QString& id, int shownRow) {
    POformDataArrayList* row = rowWithId(id);
    if (!row || shownRow < 0 || shownRow >= m_shownUnits.size() || m_shownUnits.at(shownRow) >= m_unitChoices.size())
        return;
    const QString name = m_unitChoices.at(m_shownUnits.at(shownRow));
    row->casting_unit_name = name;
    row->unitText = name;
    // The choices hold names only, so the id is looked up in the units of the last grade reply.
    // The first unit with that name wins.
    for (const FinishingUnit& u : std::as_const(m_fetchedUnits))
        if (u.unit_name.value_or(QString()) == name) {
            row->casting_unit = u.unit_id.value_or(QString());
            break;
        }
    if (m_picker.dialog)
        m_picker.dialog->closeDialog();
    redraw();
}

void PoDetails::openSlabPicker() {
    m_shownSlabs = allChoices(m_slabs.size());
    // The picker's current row is passed through unchanged, since a slab choice is not tied to one
    // row.
    RequirementPickers::show(
        this, &m_picker,
        new ChoicePickerDialog(QStringLiteral("SELECT SLAB"), QStringLiteral("Search Slab"), QString()),
        RequirementPickers::Kind::Slab, m_picker.row, {&m_shownSlabs, [this] { return requirementSlabNames(m_slabs); }},
        [this](int row) { tapSlab(row); }, [this] { refreshPicker(); });
}

void PoDetails::tapSlab(int shownRow) {
    if (shownRow < 0 || shownRow >= m_shownSlabs.size() || m_shownSlabs.at(shownRow) >= m_slabs.size())
        return;
    const int at = m_shownSlabs.at(shownRow);
    // The slab's own mark and m_chosenSlabs must agree: the mark drives the picker, the index list
    // what is submitted. Removing the index before adding it back rules out doubles. Tapping 2,
    // then 0, gives 2, 0; tapping 2 again leaves 0.
    toggleSlab(m_slabs[at]);
    m_chosenSlabs.removeAll(at);
    if (m_slabs.at(at).isSelected())
        m_chosenSlabs << at;
    QStringList chosen;
    for (int i : std::as_const(m_shownSlabs))
        if (m_slabs.at(i).isSelected())
            chosen << m_slabs.at(i).slab_name.value_or(QString());
    updateRequirementFor(chosen.join(QStringLiteral(", ")));
    refreshPicker();
}

void PoDetails::refreshPicker() {
    // Replies may come in after the picker has closed, so a missing dialog is normal here.
    if (!m_picker.dialog)
        return;
    QList<ChoicePickerDialog::Entry> entries;
    switch (m_picker.kind) {
    case RequirementPickers::Kind::Type:
        entries = RequirementPickers::typeEntries(m_types, m_shownTypes, m_lastType,
                                                  QStringLiteral("Available Vendors("), QString());
        break;
    case RequirementPickers::Kind::Unit: {
        const POformDataArrayList* row = rowWithId(m_picker.row);
        // value() yields an empty name for an index outside the choices instead of failing, which
        // at() would do.
        for (int i : std::as_const(m_shownUnits))
            entries << ChoicePickerDialog::Entry{
                m_unitChoices.value(i), {}, row && row->casting_unit_name == m_unitChoices.value(i)};
        break;
    }
    case RequirementPickers::Kind::Slab:
        entries = RequirementPickers::slabEntries(m_slabs, m_shownSlabs);
        break;
    case RequirementPickers::Kind::None:
        break;
    }
    m_picker.dialog->setEntries(entries);
}

void PoDetails::fetchGradeDescription() {
    Fields fields = scopeFields(m_scope);
    fields.append({QStringLiteral("grade_id"), m_gradeId});
    Api::fetch<ResponseGradeDescription>(
        QStringLiteral("get-grade-by-description"), fields, this,
        [this](ResponseGradeDescription&& r) {
            m_fetchedUnits = r.finishing_unit;
            // Handed over before the redraw, so the description fields can already suggest from
            // the new grade's texts.
            services().citiesService.takeDescriptions(r.similar_description);
            // A reply without units leaves the present choices alone, so the names taken from the
            // order remain. Otherwise names and indexes are replaced together, since the old
            // indexes belong to the old list.
            if (!r.finishing_unit.isEmpty()) {
                m_unitChoices = distinctUnitNames(r.finishing_unit);
                m_shownUnits = allChoices(m_unitChoices.size());
            }
            refreshPicker();
            redraw();
        },
        m_frame.stack()->failure());
}

// ---- actions

void PoDetails::askThen(const QString& question, void (PoDetails::*onYes)()) {
    // The action comes as a member function pointer, so one question dialog serves both approving
    // and rejecting. QPointer has no ->* operator, hence data(), and the test before it covers a
    // screen destroyed while the question was open.
    showQuestionDialog(this, QStringLiteral("Purchase Order"), question, [self = QPointer<PoDetails>(this), onYes] {
        if (self)
            (self.data()->*onYes)();
    });
}

void PoDetails::okToOrder() {
    // Missing or bad row values are reported first, then duplicates. Only when both checks pass is
    // the question asked.
    const QString problem = requirementRowsProblem(m_rows);
    if (!problem.isEmpty()) {
        showCloseDialog(this, QString(), problem);
        return;
    }
    if (hasDuplicateRequirement(m_rows)) {
        showMessageAlert(this, QStringLiteral("Entered Description is Already Added"));
        return;
    }
    askThen(QStringLiteral("Are you sure you want to approve an order?"), &PoDetails::submitOkToOrderPurchaseOrder);
}

void PoDetails::rejectPo() {
    // Rejecting skips the row checks, so an incomplete form can still be turned down.
    askThen(QStringLiteral("Are you sure you want to reject purchase order?"), &PoDetails::submitRejectPurchaseOrder);
}

void PoDetails::submitOkToOrderPurchaseOrder() {
    // The indexes are turned back into slab records in the order they were chosen. One beyond the
    // list is left out rather than read.
    QList<SlabDetail> chosen;
    for (int i : std::as_const(m_chosenSlabs))
        if (i < m_slabs.size())
            chosen << m_slabs.at(i);
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("order_id"), m_order.order_id},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("po_approve_status"), QStringLiteral("1")},
                        {QStringLiteral("supplier_for"), QStringLiteral("2")},
                        {QStringLiteral("remarks"), m_remarks},
                        {QStringLiteral("booking_details_json"), bookingDetailsJson(m_rows)},
                        {QStringLiteral("slab_id"), QString()},
                        {QStringLiteral("slab_selected"), toJson(chosen)}};
    send(QStringLiteral("po-approved-by-user"), fields, QStringLiteral("Purchase Order"),
         QStringLiteral("Request status updated successfully."));
}

void PoDetails::submitRejectPurchaseOrder() {
    // Goes to the same operation as the approval, told apart by po_approve_status 2 instead of 1.
    // The slab fields are not part of it.
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("order_id"), m_order.order_id},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("po_approve_status"), QStringLiteral("2")},
                        {QStringLiteral("supplier_for"), QStringLiteral("2")},
                        {QStringLiteral("remarks"), m_remarks},
                        {QStringLiteral("booking_details_json"), bookingDetailsJson(m_rows)}};
    send(QStringLiteral("po-approved-by-user"), fields, QStringLiteral("Purchase Order"),
         QStringLiteral("Request status updated successfully."));
}

void PoDetails::submitPurchaseOrderRequestion() {
    // Sends the vendor ids gathered by tapVendor; the vendor dialog's foot button triggers this
    // directly, with no question in between.
    Fields fields = scopeFields(m_scope);
    fields.append({QStringLiteral("order_id"), m_order.order_id});
    fields.append({QStringLiteral("vender_arr"), venderArrJson(m_chosenVendors)});
    send(QStringLiteral("send-vender-requisition"), fields, QStringLiteral("PO Vendor Quote"),
         QStringLiteral("Request for Quote is being send successfully."));
}

void PoDetails::send(const QString& operation, const Fields& fields, const QString& title, const QString& message) {
    // The flag stops a second request from any of the three submits while one is running. The
    // redraw after setting it disables the form's buttons.
    if (m_sending)
        return;
    m_sending = true;
    redraw();
    QPointer<LoadingDialog> box = LoadingBox::open(this);
    // Both outcomes run this before they show their message, so the loading box is gone and the
    // buttons are usable again by then. The box is held by QPointer, as it may be destroyed
    // earlier.
    auto finish = [this, box] {
        CustomLoading::close(box);
        m_sending = false;
        redraw();
    };
    Api::fetch<Api::NoPayload>(
        operation, fields, this,
        [this, finish, title, message](Api::NoPayload&&) {
            finish();
            // The screen is popped from the dialog's callback, so the user reads the message
            // first. Both the screen and its navigator are tested, since either may be gone by
            // that time.
            showCloseDialog(this, title, message, [self = QPointer<PoDetails>(this)] {
                if (self && self->navigator())
                    self->navigator()->pop();
            });
        },
        [this, finish](const Api::Problem& p) {
            finish();
            // A refusal with a message shows the service's own words; a refusal without one, or
            // another problem, gets the general text. The form stays open with its edits in both
            // cases.
            showCloseDialog(this, QString(), p.refused() && !p.msg.isEmpty() ? p.msg : Api::problemText(p));
        });
}

// ---- vendors

void PoDetails::openVendorDialog() {
    auto* dialog = new ChoiceDialog(QStringLiteral("SELECT VENDOR"), QStringLiteral("REQUEST QUOTE"), {},
                                    [this](int row) { tapVendor(row); });
    dialog->setObjectName(QStringLiteral("vendorDialog"));
    // Must be set before tapVendor(-1), which fills the dialog through this pointer and would
    // otherwise return early and leave it empty.
    m_vendorDialog = dialog;
    // The foot button closes the dialog and sends; a tap outside only closes it.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == u"REQUEST QUOTE")
            connect(button, &QPushButton::clicked, this, &PoDetails::submitPurchaseOrderRequestion);
    tapVendor(-1);
    navigator()->pushDialog(dialog);
}

void PoDetails::tapVendor(int row) {
    if (row >= 0 && row < m_vendors.size()) {
        const auto& v = m_vendors.at(row);
        const QString id = v.select_id.value_or(QString());
        // Only vendors with status "0" can be switched on and off. Any other status, a missing one
        // included, brings the message and leaves the choice as it was.
        if (v.send_status.value_or(QString()) != u"0") {
            showCloseDialog(this, QString(), QStringLiteral("Already PO Quote is being send."));
        } else if (m_chosenVendors.contains(id)) {
            m_chosenVendors.removeAll(id);
        } else {
            m_chosenVendors << id;
        }
    }
    if (!m_vendorDialog)
        return;
    QList<ChoiceDialog::Choice> choices;
    for (const auto& v : std::as_const(m_vendors)) {
        // Status "1" shows a vendor as ticked and sent; status "0" is ticked only while its id is
        // in m_chosenVendors. A vendor with another status is not ticked, even if its id was
        // chosen before a new list came in.
        const bool sent = v.send_status.value_or(QString()) == u"1";
        const bool chosen =
            v.send_status.value_or(QString()) == u"0" && m_chosenVendors.contains(v.select_id.value_or(QString()));
        choices << ChoiceDialog::Choice{capitalize(v.select_name.value_or(QString())), sent || chosen, sent};
    }
    m_vendorDialog->setChoices(choices);
}
