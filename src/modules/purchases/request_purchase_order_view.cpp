/*
 * Builds the purchase order request form: one or more requirement rows, attached documents and a
 * remark, handed to a preview screen once the rows pass their checks. The rows in m_rows are the
 * state behind the screen. Card signals and picker taps change a row through its id, and redraw()
 * then brings the cards in line with the rows. The type and slab lists must arrive before the form
 * is built, so initState() requests them and takeDefaults() does the rest. Units are kept per type
 * id in m_units, which later replies refresh. When the preview returns, a preference flag decides
 * whether this screen closes too.
 */
#include "modules/purchases/request_purchase_order_view.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/date_format.h"
#include "core/file_picker.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/records/grade_description.h"
#include "core/rules/cities_service.h"
#include "core/rules/request_purchase_order_rules.h"
#include "core/timing.h"
#include "core/url_launcher.h"
#include "modules/purchases/purchase_order_preview.h"
#include "modules/purchases/records/add_custom_po_unit.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/text_entry_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/layouts.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/requirement_pickers.h"
#include "ui/parts/requirement_row_card.h"
#include "ui/parts/requirement_rows.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/suggestion_field.h"

namespace {

using get_purchase_order_default_request::FinishingTypeList;
using get_purchase_order_default_request::FinishingUnit;
using get_purchase_order_default_request::SlabDetail;

// Positions of `shown` that still lie inside a list of `count` entries.
QList<int> within(const QList<int>& shown, qsizetype count) {
    // The order is kept and stale positions are dropped: {0, 2, 5} against 3 entries gives {0, 2}.
    // Callers can then index the list without a bounds check of their own.
    QList<int> out;
    for (int i : shown)
        if (i >= 0 && i < count)
            out << i;
    return out;
}

} // namespace

// Only stores its arguments and wires the retry; the loading starts in initState().
RequestPurchaseOrderView::RequestPurchaseOrderView(const ProjectScope& scope, const QString& slabName,
                                                   const QString& presetTypeName, const QString& presetTypeId,
                                                   const QString& vendMagicLink, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_slabName(slabName)
    , m_presetTypeName(presetTypeName)
    , m_presetTypeId(presetTypeId)
    , m_vendMagicLink(vendMagicLink)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    nameAfter(QStringLiteral("REQUEST PURCHASE ORDER"), NameFrom::Heading); // the heading it draws itself
    // Retry repeats the request for the default lists, which is the one the form waits for.
    connect(m_frame.stack(), &StateStack::retryRequested, this,
            &RequestPurchaseOrderView::fetchDefaultPurchaseOrderCreate);
}

void RequestPurchaseOrderView::initState() {
    // A "true" left by an earlier submit would close this form on its own preview's return.
    services().preferences.setString(PrefKey::flagRedirectToWorkProgress, QStringLiteral("false"));
    // The single blank row has to exist before the reply arrives, because applyPreset() writes
    // into m_rows.first().
    m_lastUnit.reset();
    m_rows = {POformDataArrayList{}};
    fetchDefaultPurchaseOrderCreate();
}

void RequestPurchaseOrderView::fetchDefaultPurchaseOrderCreate() {
    Api::fetch<ResponsePurchaseDefaultOrderRequest>(
        QStringLiteral("get-finishing-default-list"), scopeFields(m_scope), this,
        [this](ResponsePurchaseDefaultOrderRequest&& r) { takeDefaults(std::move(r)); },
        m_frame.stack()->failure()); // the form cannot work without these lists
}

void RequestPurchaseOrderView::takeDefaults(ResponsePurchaseDefaultOrderRequest&& reply) {
    // A retry can lead to a second reply. Taking it would build the form again and replace lists
    // that the rows and pickers already work from, so only the first one counts.
    if (m_loaded)
        return;
    m_types = std::move(reply.finishing_type_list);
    // The shown lists hold positions in the full list, not copies of its entries. With three types
    // and no search this is 0, 1, 2.
    m_shownTypes = allChoices(m_types.size());
    m_slabs = std::move(reply.slab_details);
    m_shownSlabs = allChoices(m_slabs.size());
    // The preset goes in before the content is built, so the first card is drawn with its slab and
    // type already filled.
    if (!m_presetTypeName.isEmpty())
        applyPreset();
    m_loaded = true;
    // buildContent() sets m_form, and redraw() returns at once without it, so this order is what
    // makes the first card appear.
    m_frame.stack()->setContent(buildContent());
    redraw();
    m_frame.stack()->showContent();
}

// Fills the first row from the slab and type this screen was opened with. The type name only
// decides whether the preset is applied; the type itself is found by id. A slab or type that isn't
// in the lists leaves its part of the row blank.
void RequestPurchaseOrderView::applyPreset() {
    POformDataArrayList& first = m_rows.first();
    // Every mark is cleared first so that at most one slab, the first with a matching name, ends
    // up selected.
    for (SlabDetail& s : m_slabs)
        s.selected = QStringLiteral("0");
    for (SlabDetail& s : m_slabs) {
        // An entry without a name compares unequal to any string, even an empty one, so it is
        // never taken as the match.
        if (s.slab_name != m_slabName)
            continue;
        s.selected = QStringLiteral("1");
        m_requirementFor = s.slab_name.value_or(QString());
        first.casting_for = m_requirementFor;
        first.requirementForText = m_requirementFor;
        break;
    }
    for (const FinishingTypeList& t : std::as_const(m_types)) {
        if (t.finishing_id != m_presetTypeId)
            continue;
        first.requirementTypeText = t.finishing_name.value_or(QString());
        first.grade_type_name = t.finishing_name.value_or(QString());
        first.grade_id = t.finishing_id.value_or(QString());
        // m_lastType marks the entry in the type picker, while m_currentType is the type that
        // fetchGradeDescription() asks about. The latter must be set before that call.
        m_lastType = first.grade_id;
        m_currentType = first.grade_id;
        // The units that came with the default list make the unit picker usable before the reply
        // to fetchGradeDescription() replaces them.
        m_units.insert(first.grade_id, t.finishing_unit);
        fetchGradeDescription();
        break;
    }
}

QWidget* RequestPurchaseOrderView::buildContent() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(content);
    header->setFixedHeight(40);
    auto* headerGrid = new QGridLayout(header);
    headerGrid->setContentsMargins(12, 0, 12, 0);
    // Title and button share one grid cell. The title is thereby centred on the whole header
    // rather than on the space the button leaves.
    headerGrid->addWidget(
        new AppText(QStringLiteral("REQUEST PURCHASE ORDER"), 15, Qt::black, Qt::AlignCenter, QFont::Medium), 0, 0);
    auto* invite = new BorderButton(QStringLiteral("INVITE VENDOR"), nullptr, BorderButton::Look{}, header);
    invite->setObjectName(QStringLiteral("inviteVendorButton"));
    connect(invite, &QPushButton::clicked, this, &RequestPurchaseOrderView::inviteVendor);
    headerGrid->addWidget(invite, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(header);
    auto* divider = new QFrame(content);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: black; border: none;"));
    column->addWidget(divider);

    m_form = new FormFrame(content);
    // Kept as a member because redraw() passes it to addField() as the reference widget for new
    // cards. It must be in the form before the first redraw.
    m_documentsSection = buildDocuments();
    m_form->addWidget(m_documentsSection);
    m_form->addWidget(buildRemark());
    auto* more = new BorderButton(QStringLiteral("ADD MORE REQUEST"), [this] { addMoreRequest(); });
    more->setObjectName(QStringLiteral("addMoreRequestButton"));
    more->setFixedSize(220, 40);
    auto* moreRow = new QWidget;
    auto* moreLayout = new QHBoxLayout(moreRow);
    moreLayout->setContentsMargins(0, 8, 0, 8);
    moreLayout->addWidget(more, 0, Qt::AlignHCenter);
    m_form->addWidget(moreRow);
    auto* preview = new SimpleButton(QStringLiteral("PREVIEW PURCHASE ORDER"), [this] { previewPurchaseOrder(); });
    preview->setObjectName(QStringLiteral("previewButton"));
    m_form->addAction(preview);
    column->addWidget(m_form, 1);
    return content;
}

QWidget* RequestPurchaseOrderView::buildDocuments() {
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("documentsSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 12, 0, 0);
    column->addWidget(new AppText(QStringLiteral("Upload"), 15, Qt::black, Qt::AlignLeft, QFont::Medium));
    auto* strip = new QScrollArea(section);
    strip->setObjectName(QStringLiteral("documentsStrip"));
    strip->setFrameShape(QFrame::NoFrame);
    strip->setWidgetResizable(true);
    // Tiles are 114 high, so 22 pixels remain for the horizontal scroll bar when there are more
    // tiles than fit. The vertical bar is switched off.
    strip->setFixedHeight(136);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* tiles = new QWidget;
    m_tiles = new QHBoxLayout(tiles);
    m_tiles->setContentsMargins(0, 0, 0, 0);
    m_tiles->setSpacing(12);
    auto* add =
        new IconButton(QIcon(QStringLiteral(":/images/projectmanagement/img5.png")), 100, tr("Add document"), tiles);
    add->setObjectName(QStringLiteral("addDocumentButton"));
    add->setFixedSize(104, 114);
    add->setAutoRaise(true);
    connect(add, &IconButton::clicked, this, &RequestPurchaseOrderView::pickDocument);
    // The add tile at position 0 and the stretch at the end are fixed points: redrawDocuments()
    // clears and fills only what lies between them.
    m_tiles->addWidget(add, 0, Qt::AlignBottom);
    m_tiles->addStretch(1);
    strip->setWidget(tiles);
    column->addWidget(strip);
    return section;
}

QWidget* RequestPurchaseOrderView::buildRemark() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 8, 0, 0);
    column->addWidget(new AppText(QStringLiteral("Other Remarks"), 15, Qt::black, Qt::AlignLeft, QFont::Medium));
    auto* remark = new QPlainTextEdit(box);
    remark->setObjectName(QStringLiteral("remarkField"));
    remark->setAccessibleName(QStringLiteral("Other Remarks"));
    remark->setPlaceholderText(QStringLiteral("Enter Remark"));
    // Tab moves on to the next field instead of being typed into the remark.
    remark->setTabChangesFocus(true);
    remark->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #f2f2f2; border: none; border-radius: 6px; }"));
    // Room for four lines of text plus 16 pixels of padding; a line spacing of 17 gives 17 * 4 +
    // 16 = 84.
    remark->setFixedHeight(remark->fontMetrics().lineSpacing() * 4 + 16);
    connect(remark, &QPlainTextEdit::textChanged, this, [this, remark] { m_remark = remark->toPlainText(); });
    column->addWidget(remark);
    return box;
}

// Returns null when the row has gone. The pointer leads into m_rows, so it must not be kept across
// anything that adds or removes rows; callbacks keep the id and look the row up again.
POformDataArrayList* RequestPurchaseOrderView::rowWithId(const QString& id) {
    const qsizetype i = indexOfRow(id);
    return i < 0 ? nullptr : &m_rows[i];
}

qsizetype RequestPurchaseOrderView::indexOfRow(const QString& id) const {
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return i;
    return -1;
}

// Empty until a date has been picked, so rows made before then carry an empty casting date.
QString RequestPurchaseOrderView::castingDate() const {
    return m_requirementDate.isValid() ? DateFormat::format(m_requirementDate, QStringLiteral("dd-MM-yyyy"))
                                       : QString();
}

// Brings the cards in line with m_rows. syncCards() gets three callbacks: one makes and wires a
// card for a new row, one shows a row's values in its card, and one takes the card of a removed
// row out of the form. Before the form is built this does nothing.
void RequestPurchaseOrderView::redraw() {
    if (!m_form)
        return;
    const std::optional<QDate> shownDate =
        m_requirementDate.isValid() ? std::optional<QDate>(m_requirementDate) : std::nullopt;
    RequirementRows::syncCards(
        m_cards, m_rows,
        [this](qsizetype, const POformDataArrayList& row) {
            auto* card = new RequirementRowCard(row.id == u"0", Timing::scaled(Timing::descriptionPauseMs));
            // The handlers capture the id by value. A position would point at another row after a
            // removal, and a reference into m_rows could dangle.
            const QString id = row.id;
            connect(card, &RequirementRowCard::addAsPreviousTapped, this, [this, id] { addAsPrevious(id); });
            connect(card, &RequirementRowCard::removeTapped, this, [this, id] { removeRow(id); });
            connect(card, &RequirementRowCard::typeTapped, this, [this, id] { openTypePicker(id); });
            // Typing only stores the text. A picked suggestion stores it in the same way and then
            // redraws as well.
            connect(card, &RequirementRowCard::descriptionEdited, this, [this, id](const QString& text) {
                if (POformDataArrayList* r = rowWithId(id)) {
                    r->description = text;
                    r->descriptionText = text;
                }
            });
            connect(card, &RequirementRowCard::suggestionPicked, this, [this, id](const QString& text) {
                if (POformDataArrayList* r = rowWithId(id)) {
                    r->description = text;
                    r->descriptionText = text;
                }
                redraw();
            });
            connect(card, &RequirementRowCard::requirementForEdited, this,
                    [this, id](const QString& text) { typeRequirementFor(id, text); });
            connect(card, &RequirementRowCard::selectSlabTapped, this, [this, id] { openSlabPicker(id); });
            connect(card, &RequirementRowCard::datePicked, this, &RequestPurchaseOrderView::pickDate);
            connect(card, &RequirementRowCard::quantityEdited, this,
                    [this, id](const QString& text) { setQuantity(id, text); });
            connect(card, &RequirementRowCard::unitTapped, this, [this, id] { openUnitPicker(id); });
            connect(card, &RequirementRowCard::addCustomUnitTapped, this, [this, id] { _displayTextInputDialog(id); });
            connect(card, &RequirementRowCard::unitPriceEdited, this,
                    [this, id](const QString& text) { setUnitPrice(id, text); });
            // With this screen as the timer's context, a pending answer is dropped if the screen
            // is destroyed first.
            card->descriptionField()->setProvider([this](const QString& text, SuggestionField::Answer answer) {
                // The stored descriptions answer a moment later, as the service's suggestions always have.
                QTimer::singleShot(Timing::scaled(Timing::descriptionAnswerMs), this,
                                   [this, text, answer] { answer(services().citiesService.getSuggestions(text)); });
            });
            m_form->addField(card, m_documentsSection);
            return card;
        },
        [this, shownDate](qsizetype, RequirementRowCard* card, const POformDataArrayList& row) {
            card->display(row, shownDate);
            // A row's message stays only while the row still lacks what it names.
            const QString shown = m_form->error(card);
            // If the row now lacks something else, the old message is removed but no new one is
            // set; new messages come only from previewPurchaseOrder(). A row being filled in is
            // therefore not flagged again after each change.
            if (!shown.isEmpty() && shown != requirementRowProblem(row))
                m_form->setError(card, QString());
        },
        [this](RequirementRowCard* card) { m_form->removeField(card); });
}

void RequestPurchaseOrderView::addMoreRequest() {
    // No further row is added while two existing ones count as duplicates. The same check runs
    // again before the preview, since rows can be edited after they are added.
    if (hasDuplicateRequirement(m_rows)) {
        showMessageAlert(this, QStringLiteral("Entered Description is Already Added"));
        return;
    }
    // The counter only goes up here, so a removed row's number is not given out again: if row 2
    // was the last one and is removed, the next is 3. A callback still holding the old id then
    // finds no row instead of the wrong one.
    ++m_rowCounter;
    // The new row starts with the date and the slab names last picked for the order.
    m_rows << newRequirementRow(m_rowCounter, castingDate(), m_requirementFor);
    redraw();
    if (RequirementRowCard* card = m_cards.value(m_rows.last().id)) {
        QPointer<RequirementRowCard> added(card);
        // Scrolling waits for the next pass of the event loop, when the new card can have been
        // laid out. The card may be removed before that, hence the guarded pointer.
        QTimer::singleShot(0, this, [this, added] {
            if (auto* scroll = m_form ? m_form->findChild<QScrollArea*>(QStringLiteral("formScroll")) : nullptr)
                if (added)
                    scroll->ensureWidgetVisible(added, 0, 0);
        });
    }
}

void RequestPurchaseOrderView::addAsPrevious(const QString& id) {
    const qsizetype i = indexOfRow(id);
    // Covers both an unknown id (-1) and the first row (0), which has no row above it to copy
    // from.
    if (i <= 0)
        return;
    copyFromPrevious(m_rows[i], m_rows[i - 1]);
    redraw();
}

void RequestPurchaseOrderView::removeRow(const QString& id) {
    const qsizetype i = indexOfRow(id);
    // The first row can't be removed, nor can an unknown one, so the form keeps at least one row.
    if (i <= 0)
        return;
    m_rows.removeAt(i);
    redraw();
}

// ---- pickers

void RequestPurchaseOrderView::openTypePicker(const QString& id) {
    // Each opening starts with an empty search and the full list, unlike the slab picker, which
    // keeps its search.
    m_typeUnitSearch.clear();
    m_shownTypes = allChoices(m_types.size());
    auto* custom = new BorderButton(
        QStringLiteral("ADD CUSTOM TYPE"), [this, id] { openCustomTypeDialog(id); },
        BorderButton::Look{.weight = QFont::Bold, .padY = 12});
    custom->setObjectName(QStringLiteral("addCustomTypeButton"));
    RequirementPickers::show(
        this, &m_picker, RequirementRows::typePicker(custom), RequirementPickers::Kind::Type, id,
        {&m_shownTypes, [this] { return requirementTypeNames(m_types); },
         [this](const QString& text) { m_typeUnitSearch = text; }},
        [this, id](int row) { pickType(id, row); }, [this] { refreshPicker(); });
}

// Applies a tapped type to the row. The tapped position counts within the filtered list and is
// translated through m_shownTypes: with {1, 4} shown, tapping position 1 picks m_types[4].
void RequestPurchaseOrderView::pickType(const QString& id, int shownRow) {
    POformDataArrayList* row = rowWithId(id);
    if (!row || shownRow < 0 || shownRow >= m_shownTypes.size())
        return;
    const FinishingTypeList type = m_types.value(m_shownTypes.at(shownRow));
    m_lastType = type.finishing_id.value_or(QString());
    m_currentType = *m_lastType;
    setRequirementType(*row, type, type.finishing_name.value_or(QString()));
    refreshPicker();
    redraw();
    // Comes after m_currentType is set, as the request is made for that type. The reply brings the
    // type's units and description suggestions.
    fetchGradeDescription();
}

void RequestPurchaseOrderView::openUnitPicker(const QString& id) {
    const POformDataArrayList* row = rowWithId(id);
    if (!row)
        return;
    m_typeUnitSearch.clear();
    const QList<FinishingUnit> units = m_units.value(row->grade_id);
    // No units are known when the row has no type yet, or when none have arrived for it. The
    // picker then doesn't open.
    if (units.isEmpty())
        return;
    m_shownUnits = allChoices(units.size());
    // Row and units are looked up afresh on each call, because a reply to fetchGradeDescription()
    // can replace the units while the picker is open.
    auto names = [this, id] {
        const POformDataArrayList* r = rowWithId(id);
        return r ? requirementUnitNames(m_units.value(r->grade_id)) : QStringList();
    };
    RequirementPickers::show(
        this, &m_picker,
        new ChoicePickerDialog(QStringLiteral("SELECT UNIT TYPE"), QStringLiteral("Search Unit Type"), QString(),
                               PlainDialog::Options{.buttonBar = true}),
        RequirementPickers::Kind::Unit, id,
        {&m_shownUnits, names, [this](const QString& text) { m_typeUnitSearch = text; }},
        [this, id](int row) { pickUnit(id, row); }, [this] { refreshPicker(); });
}

void RequestPurchaseOrderView::pickUnit(const QString& id, int shownRow) {
    POformDataArrayList* row = rowWithId(id);
    if (!row || shownRow < 0 || shownRow >= m_shownUnits.size())
        return;
    const QList<FinishingUnit> units = m_units.value(row->grade_id);
    const int at = m_shownUnits.at(shownRow);
    // The second bounds check is needed because the units may have been replaced by a shorter list
    // since the picker was last filled. A shown position of 5 means nothing in a list that now has
    // 3 entries.
    if (at < 0 || at >= units.size())
        return;
    const FinishingUnit& unit = units.at(at);
    // Remembered for the whole form, not per row, so that refreshPicker() can mark the unit picked
    // last.
    m_lastUnit = unit;
    row->casting_unit_name = unit.unit_name.value_or(QString());
    row->casting_unit = unit.unit_id.value_or(QString());
    row->unitText = row->casting_unit_name;
    refreshPicker();
    redraw();
}

// Neither the shown slabs nor the search text is reset here; the dialog opens with the search left
// from the previous time.
void RequestPurchaseOrderView::openSlabPicker(const QString& id) {
    RequirementPickers::show(
        this, &m_picker,
        new ChoicePickerDialog(QStringLiteral("SELECT SLAB"), QStringLiteral("Search Slab"), m_slabSearch,
                               PlainDialog::Options{.buttonBar = true}),
        RequirementPickers::Kind::Slab, id,
        {&m_shownSlabs, [this] { return requirementSlabNames(m_slabs); },
         [this](const QString& text) { m_slabSearch = text; }},
        [this, id](int row) { tapSlab(id, row); }, [this] { refreshPicker(); });
}

// Toggles one slab and rebuilds the requirement text from the names of all slabs now chosen. The
// choice belongs to the order rather than to one row, so several slabs can be on at once and the
// picker stays open for more taps.
void RequestPurchaseOrderView::tapSlab(const QString& id, int shownRow) {
    if (shownRow < 0 || shownRow >= m_shownSlabs.size() || m_shownSlabs.at(shownRow) >= m_slabs.size())
        return;
    toggleSlab(m_slabs[m_shownSlabs.at(shownRow)]);
    m_requirementFor = slabNames(chosenSlabs(m_slabs));
    updateRequirementFor(m_requirementFor, id);
    refreshPicker();
}

// Refills the open picker from the current lists, and does nothing when none is open. Replies call
// this too, so each case first drops shown positions that the list behind it no longer has.
void RequestPurchaseOrderView::refreshPicker() {
    if (!m_picker.dialog)
        return;
    QList<ChoicePickerDialog::Entry> entries;
    switch (m_picker.kind) {
    case RequirementPickers::Kind::Type:
        m_shownTypes = within(m_shownTypes, m_types.size());
        entries = RequirementPickers::typeEntries(m_types, m_shownTypes, m_lastType,
                                                  QStringLiteral("Available Vendors ("), QStringLiteral("0"));
        break;
    case RequirementPickers::Kind::Unit: {
        const POformDataArrayList* row = rowWithId(m_picker.row);
        // If the picker's row has been removed, the unit list is empty and the dialog shows no
        // entries.
        const QList<FinishingUnit> units = row ? m_units.value(row->grade_id) : QList<FinishingUnit>();
        m_shownUnits = within(m_shownUnits, units.size());
        for (int i : std::as_const(m_shownUnits)) {
            const FinishingUnit& u = units.at(i);
            // Both id and name must agree for the mark. Without a last picked unit, nothing is
            // marked.
            const bool marked = m_lastUnit && m_lastUnit->unit_id == u.unit_id && m_lastUnit->unit_name == u.unit_name;
            entries << ChoicePickerDialog::Entry{u.unit_name.value_or(QString()), {}, marked};
        }
        break;
    }
    case RequirementPickers::Kind::Slab:
        m_shownSlabs = within(m_shownSlabs, m_slabs.size());
        entries = RequirementPickers::slabEntries(m_slabs, m_shownSlabs);
        break;
    case RequirementPickers::Kind::None:
        break;
    }
    m_picker.dialog->setEntries(entries);
}

// Handles text typed by hand. It changes this row only, then adjusts the slab marks to the text so
// the slab picker agrees with it. m_requirementFor is left alone, so rows added later still start
// with the names last picked.
void RequestPurchaseOrderView::typeRequirementFor(const QString& id, const QString& text) {
    POformDataArrayList* row = rowWithId(id);
    if (!row)
        return;
    row->casting_for = text;
    row->requirementForText = text;
    matchSlabsToText(m_slabs, text);
}

// casting_for changes on every row, while requirementForText changes only on the row whose picker
// was used.
void RequestPurchaseOrderView::updateRequirementFor(const QString& text, const QString& id) {
    for (POformDataArrayList& row : m_rows)
        row.casting_for = text;
    if (POformDataArrayList* row = rowWithId(id))
        row->requirementForText = text;
    redraw();
}

void RequestPurchaseOrderView::pickDate(const QDate& date) {
    // The date is stored before castingDate() is called, since that formats the stored value. One
    // date serves all rows, and addMoreRequest() gives it to later ones.
    m_requirementDate = date;
    const QString casting = castingDate();
    for (POformDataArrayList& row : m_rows)
        row.casting_date = casting;
    redraw();
}

void RequestPurchaseOrderView::setQuantity(const QString& id, const QString& typed) {
    if (POformDataArrayList* row = rowWithId(id)) {
        // The typed text is filtered first and the total is worked out from the filtered value, so
        // the row never holds a total for input that was rejected. The redraw passes the filtered
        // values back to the card.
        row->quantity = amountInputFilter(typed);
        row->quantityText = row->quantity;
        row->total_amount = requirementRowTotal(row->quantity, row->unit_price);
        row->totalText = row->total_amount;
    }
    redraw();
}

void RequestPurchaseOrderView::setUnitPrice(const QString& id, const QString& typed) {
    if (POformDataArrayList* row = rowWithId(id)) {
        // Works like setQuantity(): either change recalculates the total from both current values,
        // so it doesn't matter which is entered first.
        row->unit_price = amountInputFilter(typed);
        row->unitPriceText = row->unit_price;
        row->total_amount = requirementRowTotal(row->quantity, row->unit_price);
        row->totalText = row->total_amount;
    }
    redraw();
}

void RequestPurchaseOrderView::fetchGradeDescription() {
    // Copied because another type may be picked before the reply comes. If A is asked for and then
    // B, a late reply for A is filed under A while B's suggestions stay in place.
    const QString type = m_currentType;
    Fields fields = scopeFields(m_scope);
    fields.append({QStringLiteral("grade_id"), type});
    Api::fetch<ResponseGradeDescription>(
        QStringLiteral("get-grade-by-description"), fields, this,
        [this, type](ResponseGradeDescription&& r) {
            m_units.insert(type, r.finishing_unit);
            // An overtaken type's reply still tells its units, not the
            // suggestions of the type now current.
            if (type == m_currentType)
                services().citiesService.takeDescriptions(r.similar_description);
            refreshPicker();
        },
        m_frame.stack()->failure());
}

// ---- custom types and units

void RequestPurchaseOrderView::openCustomTypeDialog(const QString& id) {
    // The type picker that led here is closed before the name is asked for.
    if (m_picker.dialog)
        m_picker.dialog->closeDialog();
    RequirementRows::askCustomType(
        this, m_scope, &m_types, [this](const QString& problem) { showMessageAlert(this, problem); },
        [this, id](QList<FinishingTypeList>&& types, const QString& name) {
            m_types = std::move(types);
            // The old positions referred to the replaced list, so the shown list is rebuilt with
            // it.
            m_shownTypes = allChoices(m_types.size());
            POformDataArrayList* row = rowWithId(id);
            // The row may have been removed while the request was under way. The new type list is
            // kept all the same.
            if (!row)
                return;
            row->requirementTypeText = name;
            // The new type is looked up by name in the returned list to learn the id the service
            // gave it.
            const qsizetype match = requirementTypeNamed(m_types, name);
            if (match >= 0) {
                const FinishingTypeList& t = m_types.at(match);
                m_lastType = t.finishing_id.value_or(QString());
                m_currentType = *m_lastType;
                row->grade_id = *m_lastType;
                row->grade_type_name = t.finishing_name.value_or(QString());
            }
            // Unit and description were chosen for the former type, so they are emptied before the
            // new type's units and suggestions are fetched.
            row->casting_unit_name.clear();
            row->casting_unit.clear();
            row->unitText.clear();
            row->description.clear();
            row->descriptionText.clear();
            redraw();
            fetchGradeDescription();
        });
}

void RequestPurchaseOrderView::_displayTextInputDialog(const QString& id) {
    const POformDataArrayList* row = rowWithId(id);
    if (!row)
        return;
    // A unit is stored under a type, so without one there is nothing to add it to.
    if (row->grade_id.isEmpty()) {
        showMessageAlert(this, QStringLiteral("Please select requirement type first."));
        return;
    }
    // Copied so that the unit goes to the type the row had when the dialog opened, even if the row
    // changes type or is removed in the meantime.
    const QString typeId = row->grade_id;
    // Opens with the text left from the previous time, so an entry that was turned down can be
    // corrected instead of retyped.
    auto* dialog =
        new TextEntryDialog(QStringLiteral("Add Custom Unit"), QStringLiteral("Enter custom unit"), m_customUnitText,
                            QStringLiteral("CANCEL"), QStringLiteral("ADD UNIT"), {.closesOnOutsideTap = false});
    connect(dialog, &TextEntryDialog::textEdited, this, [this](const QString& text) { m_customUnitText = text; });
    connect(dialog, &TextEntryDialog::firstPressed, dialog, &TextEntryDialog::closeDialog);
    connect(dialog, &TextEntryDialog::secondPressed, this, [this, typeId, dialog = QPointer(dialog)] {
        if (dialog)
            dialog->closeDialog();
        // The check runs a moment after the dialog is told to close, because it may itself put up
        // an alert. It reads m_customUnitText when the timer fires.
        QTimer::singleShot(Timing::scaled(Timing::customUnitCheckMs), this,
                           [this, typeId] { checkCustomUnit(typeId); });
    });
    navigator()->pushDialog(dialog);
}

void RequestPurchaseOrderView::checkCustomUnit(const QString& typeId) {
    if (m_customUnitText.isEmpty()) {
        showMessageAlert(this, QStringLiteral("Please enter unit"));
        return;
    }
    if (unitExists(m_units.value(typeId), m_customUnitText)) {
        showMessageAlert(this, QStringLiteral("Entered unit has already exists. Please enter new unit or select from "
                                              "a unit list."));
        return;
    }
    submitAddCustomUnit(typeId, m_customUnitText);
}

void RequestPurchaseOrderView::submitAddCustomUnit(const QString& typeId, const QString& name) {
    Fields fields = scopeFields(m_scope);
    fields.append({QStringLiteral("grade_id"), typeId});
    fields.append({QStringLiteral("unit_name"), name});
    fields.append({QStringLiteral("type_grade"), QStringLiteral("0")});
    Api::act<add_custom_po_unit::ResponseGetFinishingUnit>(
        this, QStringLiteral("set-grade-unit"), fields,
        [this, typeId](add_custom_po_unit::ResponseGetFinishingUnit&& r) {
            // The reply's list replaces the cached units of this type. The row's own unit is not
            // changed; the new one still has to be picked.
            m_units.insert(typeId, r.finishing_unit);
            refreshPicker();
            redraw();
            showMessageAlert(this, QStringLiteral("Unit added successfully"));
        });
}

// ---- documents

void RequestPurchaseOrderView::pickDocument() {
    services().filePicker.pickFiles(
        this, {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("pdf")}, false,
        [self = QPointer(this)](const QStringList& paths) {
            // The picker can answer after this screen has gone, and an empty list means nothing
            // was chosen. Only the first path is used, so each pick adds one document.
            if (!self || paths.isEmpty())
                return;
            self->m_documents << paths.first();
            self->redrawDocuments();
        });
}

void RequestPurchaseOrderView::removeDocument(const QString& path) {
    // Picking the same file twice gives two equal entries, and this takes away just one of them.
    m_documents.removeOne(path);
    redrawDocuments();
}

void RequestPurchaseOrderView::openDocument(const QString& path) {
    navigator()->push(new PdfViewer(QFileInfo(path).fileName(), path, true, path));
}

void RequestPurchaseOrderView::redrawDocuments() {
    // Everything after the add tile and before the stretch is a document tile.
    clearLayout(m_tiles, 1, 1);
    // Counts drawn tiles, not documents. If the second of three documents has no tile, the first
    // goes to position 1 and the third to position 2, leaving no gap in the layout.
    int at = 1;
    for (const QString& path : std::as_const(m_documents)) {
        const QString name = QFileInfo(path).fileName();
        const DocumentTile kind = documentTileFor(name);
        if (kind == DocumentTile::None)
            continue; // no tile, but it is uploaded with the others
        auto* tile = new QWidget;
        tile->setFixedSize(110, 114);
        QWidget* face = nullptr;
        if (kind == DocumentTile::Picture) {
            auto* picture = new QLabel(tile);
            picture->setObjectName(QStringLiteral("documentPicture"));
            picture->setAccessibleName(name);
            // A file that can't be read as an image gives a null pixmap. Its tile stays blank but
            // keeps its remove button.
            const QPixmap pm(path);
            // The picture is scaled until it covers the square and then cropped from the top left:
            // 400 x 200 becomes 200 x 100, of which the left 100 x 100 is kept.
            if (!pm.isNull())
                picture->setPixmap(
                    pm.scaled(100, 100, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation).copy(0, 0, 100, 100));
            face = picture;
        } else {
            auto* pdf = new IconButton(QIcon(QStringLiteral(":/images/projectmanagement/pdf.png")), 90, name, tile);
            pdf->setObjectName(QStringLiteral("documentPdf"));
            pdf->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid #9e9e9e; border-radius: 6px; "
                                              "background: white; } QToolButton:focus { border: 2px solid black; }"));
            connect(pdf, &IconButton::clicked, this, [this, path] { openDocument(path); });
            face = pdf;
        }
        // The face starts 14 pixels down and ends 10 short of the tile's right edge. The 24 pixel
        // remove button in the top right corner thus overlaps it by only 14 x 10.
        face->setGeometry(0, 14, 100, 100);
        auto* close =
            new IconButton(Glyph::icon(Glyph::Kind::Close, Qt::white, 14), 14, tr("Remove %1").arg(name), tile);
        close->setObjectName(QStringLiteral("removeDocumentButton"));
        close->setStyleSheet(QStringLiteral("QToolButton { background: #c62828; border-radius: 12px; border: none; }"
                                            "QToolButton:focus { border: 2px solid black; }"));
        close->setGeometry(86, 0, 24, 24);
        // Where the two overlap, the button has to lie above the face to be seen and to receive
        // the click.
        close->raise();
        connect(close, &IconButton::clicked, this, [this, path] { removeDocument(path); });
        m_tiles->insertWidget(at++, tile, 0, Qt::AlignBottom);
    }
}

// ---- preview and return

void RequestPurchaseOrderView::previewPurchaseOrder() {
    m_form->clearErrors();
    // A row without a problem yields an empty message, which leaves its card unmarked. The cards
    // are found by row id, which works because each change to the set of rows ends in redraw().
    for (const POformDataArrayList& row : std::as_const(m_rows))
        m_form->setError(m_cards.value(row.id), requirementRowProblem(row));
    const QString problem = requirementRowsProblem(m_rows);
    if (!problem.isEmpty()) {
        showMessageAlert(this, problem);
        return;
    }
    const double total = requirementTotalAmount(m_rows);
    if (hasDuplicateRequirement(m_rows)) {
        showMessageAlert(this, QStringLiteral("Entered Description is Already Added"));
        return;
    }
    // The preview is given the form's current values. The callback runs when it returns, by which
    // time this screen may be gone, hence the guarded pointer.
    navigator()->push(new PurchaseOrderPreview(m_scope, bookingDetailsJson(m_rows), m_remark, total,
                                               chosenSlabs(m_slabs), m_documents),
                      [self = QPointer(this)](const QVariant&) {
                          if (self)
                              self->checkNavigation();
                      });
}

void RequestPurchaseOrderView::checkNavigation() {
    // initState() sets the flag to "false", so "true" here means it was set while this form was in
    // use. With any other value the form stays open with its entries intact.
    if (services().preferences.stringOr(PrefKey::flagRedirectToWorkProgress) == u"true")
        backToScreen();
}

void RequestPurchaseOrderView::backToScreen() {
    navigator()->remove(this);
}

void RequestPurchaseOrderView::inviteVendor() {
    // Without a link the button does nothing.
    if (m_vendMagicLink.isEmpty())
        return;
    openServiceLink(services().urlLauncher, QUrl(m_vendMagicLink)); // says "Could not launch" when it cannot
}
