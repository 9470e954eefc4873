/*
 * Certifies completed finishing work against an estimated total and lists the past certifications,
 * which can be opened for editing. The constructor builds the widgets once; initState then fetches
 * units, contractors and entries. m_selected names the entry under edit and decides the id sent,
 * the earlier amount used in the check and the stored documents shown. certify validates the form
 * and checks the amount before the upload; a success adjusts the certified figure, clears the form
 * and refetches before reporting. The document strip is drawn from m_picked and m_selected, so a
 * change to either needs redrawStrip after it.
 */
#include "modules/finishing/certify_finishing_screen.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "core/app_services.h"
#include "core/file_picker.h"
#include "core/multipart_upload.h"
#include "core/number_format.h"
#include "core/service_config.h"
#include "modules/finishing/finishing_look.h"
#include "modules/finishing/finishing_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/excavation_choice_dialog.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/api.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/file_tiles.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/cell_widgets_accessible.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/tap_card.h"

using namespace finishing_qty_list;
using FinishingRules::quantity;

namespace {
const QString kPdfMark = QStringLiteral(":/images/projectmanagement/pdf.png");
const QString kAddTile = QStringLiteral(":/images/projectmanagement/img5.png");
const QColor kCertifyRed(0xC6, 0x28, 0x28);
// The past certifications' columns, as shares of the window; scaled to fill the table.
const QList<double> kHistoryShares{0.25, 0.13, 0.13, 0.13, 0.10, 0.10};

// A box with its heading as a dark label over its top-left corner.
QWidget* headedBox(const QString& heading, QWidget* content) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* label = new AppText(heading, 15, Qt::white, Qt::AlignLeft, QFont::DemiBold);
    label->setObjectName(QStringLiteral("boxHeading"));
    // One line at its own width: wrapped, the padding made the label wrap its own text.
    label->setSingleLine(true);
    // Lets the style sheet's background be painted on a widget class that does not draw one
    // itself.
    label->setAttribute(Qt::WA_StyledBackground);
    label->setStyleSheet(QStringLiteral("#boxHeading { background: #212121; padding: 4px 10px; }"));
    column->addWidget(label, 0, Qt::AlignLeft);
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("boxFrame"));
    // The rule names the frame, so the border does not pass down to the fields inside it.
    frame->setStyleSheet(QStringLiteral("#boxFrame { border: 1px solid #9e9e9e; }"));
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(12, 12, 12, 12);
    inner->addWidget(content);
    column->addWidget(frame, 1);
    return box;
}

IconButton* certifyCloseMark(const QString& name, const QString& objectName) {
    auto* b = new IconButton(Glyph::icon(Glyph::Kind::Close, kCertifyRed, 20), 20, name);
    b->setObjectName(objectName);
    return b;
}

AppText* certifyFieldLabel(const QString& text) {
    return new AppText(text, 15, Qt::black, Qt::AlignLeft, QFont::DemiBold);
}

// Starts hidden and so takes no room in the form until setError gives it a text.
AppText* errorLine() {
    auto* e = new AppText(QString(), 12, kCertifyRed);
    e->setObjectName(QStringLiteral("fieldError"));
    e->hide();
    return e;
}

// An empty text clears and hides the line in one go, so certify can pass each result through,
// passed or failed.
void setError(AppText* line, const QString& text) {
    line->setText(text);
    line->setVisible(!text.isEmpty());
}

// A read-only field with a down arrow that opens its choices on a click, Space or Enter.
ChooserField* certifyChooser(const QString& hint, const QString& objectName) {
    auto* field = new ChooserField(hint);
    field->setObjectName(objectName);
    field->setMinimumHeight(40);
    field->setMark(Glyph::icon(Glyph::Kind::DropDown, Qt::black, 18));
    return field;
}

// "SELECT …": the choices with their marks; a tap picks one and closes. "CLOSE" and "ADD" only close.
void showChoices(QWidget* from, const QString& title, const QList<ExcavationChoiceDialog::Choice>& choices,
                 std::function<QString()> heldId, std::function<void(const ExcavationChoiceDialog::Choice&)> onPick) {
    // Leaves before a dialog is created, so none is left without anything to show it.
    Navigator* navigator = Navigator::of(from);
    if (!navigator)
        return;
    // The pick handler has to close the dialog but is handed to its constructor, before there is a
    // pointer to it. Both share this holder, which is filled right after; the QPointer inside
    // turns null if the dialog is destroyed.
    auto opened = std::make_shared<QPointer<ExcavationChoiceDialog>>();
    auto* dialog = new ExcavationChoiceDialog(
        title, choices, std::move(heldId),
        [opened, onPick = std::move(onPick)](const ExcavationChoiceDialog::Choice& c) {
            if (*opened)
                (*opened)->closeDialog();
            onPick(c);
        },
        false);
    *opened = dialog;
    QPointer<ExcavationChoiceDialog> guard(dialog);
    auto close = [guard] {
        if (guard)
            guard->closeDialog();
    };
    // A tap outside leaves it open, but Escape is "CLOSE".
    dialog->setCancelButton(dialog->addButton(QStringLiteral("CLOSE"), close));
    dialog->addButton(QStringLiteral("ADD"), close);
    navigator->pushDialog(dialog);
}
} // namespace

CertifyFinishingScreen::CertifyFinishingScreen(const ProjectScope& scope, const CertifyArgs& args, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_args(args)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_content(new QWidget) {
    setObjectName(QStringLiteral("certifyFinishing"));
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("certifyPage"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_content);
    m_frame.stack()->setContent(scroll);
    // The lambda fills in the default arguments: the signal carries none, and Qt refuses a direct
    // connection to a method that takes more than the signal gives.
    connect(m_frame.stack(), &StateStack::retryRequested, this, [this] { getFinishingList(); });
    // Has to be done before the first resize event and the first answer, whose handlers use the
    // boxes, the table and the certify button.
    build();
}

void CertifyFinishingScreen::initState() {
    getFinishingList();
}

// isfromUpdate marks the refetch after a certification, when the loading dialog of that request is
// still open and belongs to the caller, so no second one is opened. The callback runs after
// success and failure alike, which lets the caller close its dialog there.
void CertifyFinishingScreen::getFinishingList(bool isfromUpdate, std::function<void()> then) {
    QPointer<LoadingDialog> dialog;
    if (!isfromUpdate) {
        dialog = CustomLoading::open(this);
        FinishingLook::closeWith(this, dialog);
    }
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("finishing_id"), m_args.finishingId)
           << qMakePair(QStringLiteral("floor_id"), m_args.floorId)
           << qMakePair(QStringLiteral("finishing_type"), m_args.finishingType);
    Api::fetch<FinishingQtyListResponse>(
        QStringLiteral("get-finishing-qty-list"), fields, this,
        [this, dialog, then](FinishingQtyListResponse&& r) {
            CustomLoading::close(dialog);
            m_units = std::move(r.finishing_unit);
            m_entries = std::move(r.finishing_consume_details);
            m_contractors = std::move(r.company_details);
            // The new list may be shorter: with three entries a selection of 3 is dropped, while 2
            // still points at the last one.
            if (m_selected >= m_entries.size())
                m_selected = -1;
            // Both redraws read the new entries, and the strip also reads the selection, so they
            // come after the range check above.
            redrawHistory();
            redrawStrip();
            // The button starts disabled, because without loaded contractors and units there is
            // nothing to choose from.
            m_certify->setEnabled(true);
            m_frame.stack()->showContent();
            if (then)
                then();
        },
        [this, dialog, then](const Api::Problem& problem) {
            CustomLoading::close(dialog);
            m_frame.stack()->loadFailed(problem);
            // Runs on failure too: the certification itself has been stored by then, and the
            // caller still has to close its dialog and report.
            if (then)
                then();
        });
}

void CertifyFinishingScreen::build() {
    auto* page = new QVBoxLayout(m_content);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(16);

    QWidget* figures = buildFigures();
    // Writes into the two labels that buildFigures has just made, so the order of these two lines
    // matters.
    redrawFigures();

    auto* form = new QWidget;
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    addWorkRows(grid);
    addUploadRows(grid);

    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(16);
    m_estimateBox = headedBox(QStringLiteral("(1.) Estimated Quantity"), figures);
    m_estimateBox->setObjectName(QStringLiteral("estimateBox"));
    m_formBox = headedBox(QStringLiteral("(2.) Quantity to Certify"), form);
    m_formBox->setObjectName(QStringLiteral("certifyBox"));
    boxes->addWidget(m_estimateBox);
    boxes->addWidget(m_formBox);
    boxes->addStretch(1);
    page->addLayout(boxes);

    buildHistoryBox(page);
    page->addStretch(1);
    // One share for each of the six columns. They add up to 0.25 + 3 × 0.13 + 2 × 0.10 = 0.84,
    // which is why they are scaled and not taken as parts of the table.
    FinishingLook::shareColumns(m_historyView, kHistoryShares);
    // Gives the boxes a first width; resizeEvent repeats it whenever the screen changes size.
    layoutBoxes();
    // Puts the add tile in place before any answer has arrived.
    redrawStrip();
}

// One grid for every figure: the titles in one column at their own width, each value beside its title.
QWidget* CertifyFinishingScreen::buildFigures() {
    auto* figures = new QWidget;
    figures->setObjectName(QStringLiteral("estimateFigures"));
    auto* f = new QGridLayout(figures);
    f->setContentsMargins(0, 0, 0, 0);
    f->setHorizontalSpacing(12);
    f->setVerticalSpacing(10);
    int line = 0;
    // Adds a title and its value as the next row and returns the value's label, so that a figure
    // that changes later can be kept. The row counter is captured by reference, which holds
    // because the lambda is not used outside this method.
    auto figure = [f, &line](const QString& title, const QString& name, const QString& value = {}) {
        auto* t = new AppText(title, 16);
        t->setSingleLine(true);
        // The column cannot be squeezed below its widest title, so a narrow box takes room from
        // the values and does not cut the titles.
        t->setMinimumWidth(t->sizeHint().width());
        auto* v = new AppText(value, 16);
        v->setObjectName(name);
        f->addWidget(t, line, 0, Qt::AlignTop);
        f->addWidget(v, line, 1, Qt::AlignTop);
        ++line;
        return v;
    };
    figure(QStringLiteral("Finishing Material :"), QStringLiteral("materialName"), m_args.materialName);
    // Type "1" has no floor row. The counter moves on only when a row is added, so the total
    // quantity follows on row 1 in that case and on row 2 otherwise, with no gap.
    if (m_args.finishingType != u"1")
        figure(QStringLiteral("Floor Name :\t"), QStringLiteral("floorName"), m_args.floorName);
    figure(QStringLiteral("Total Quantity :\t"), QStringLiteral("totalQuantity"),
           fixedDecimals(m_args.totalQuantity, 2));
    // These two start empty and are kept as members, because redrawFigures fills them now and
    // again after each certification.
    m_certifiedText = figure(QStringLiteral("Certified Quantity :\t"), QStringLiteral("certifiedQuantity"));
    m_remainingText = figure(QStringLiteral("Remaining Quantity:"), QStringLiteral("remainingQuantity"));
    f->setColumnStretch(1, 1);
    // By now the counter is one past the last figure; this empty row takes the spare height and
    // keeps the figures at the top.
    f->setRowStretch(line, 1);
    return figures;
}

// The contractor, and the work completed with its unit.
void CertifyFinishingScreen::addWorkRows(QGridLayout* grid) {
    m_contractor = certifyChooser(QStringLiteral("Select Contractor Name"), QStringLiteral("contractorField"));
    connect(m_contractor, &ChooserField::tapped, this, &CertifyFinishingScreen::selectContractorModal);
    m_contractorError = errorLine();
    grid->addWidget(certifyFieldLabel(QStringLiteral("Contractor Name")), 0, 0);
    auto* contractorColumn = new QVBoxLayout;
    contractorColumn->addWidget(m_contractor);
    contractorColumn->addWidget(m_contractorError);
    // Spans columns 1 to 3, the same width that the quantity, the unit label and the unit take up
    // in the row below.
    grid->addLayout(contractorColumn, 0, 1, 1, 3);

    m_quantity = new QLineEdit;
    m_quantity->setObjectName(QStringLiteral("quantityField"));
    m_quantity->setPlaceholderText(QStringLiteral("Enter Completed Work"));
    m_quantity->setAccessibleName(QStringLiteral("Enter Completed Work"));
    m_quantity->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_quantity->setMinimumHeight(40);
    // Wide enough for its hint: a narrower field cuts it.
    m_quantity->setMinimumWidth(m_quantity->fontMetrics().horizontalAdvance(m_quantity->placeholderText()) + 24);
    TextFilter::install(m_quantity);
    // Applies to typed text and to the amount that editEntry puts in. Setting the filtered text
    // fires this signal again, and the second pass stops because nothing is left to change. The
    // filter therefore has to return its own output unchanged.
    connect(m_quantity, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString kept = amountInputFilter(text);
        if (kept != text)
            m_quantity->setText(kept);
    });
    m_quantityError = errorLine();
    m_unit = certifyChooser(QStringLiteral("Unit Name"), QStringLiteral("unitField"));
    connect(m_unit, &ChooserField::tapped, this, &CertifyFinishingScreen::selectUnitModal);
    m_unitError = errorLine();
    grid->addWidget(certifyFieldLabel(QStringLiteral("Work Complete")), 1, 0);
    // The error line sits in the same grid cell as its field, so it appears right under it and
    // needs no grid row of its own.
    auto* quantityColumn = new QVBoxLayout;
    quantityColumn->addWidget(m_quantity);
    quantityColumn->addWidget(m_quantityError);
    grid->addLayout(quantityColumn, 1, 1);
    grid->addWidget(certifyFieldLabel(QStringLiteral("Unit")), 1, 2);
    auto* unitColumn = new QVBoxLayout;
    unitColumn->addWidget(m_unit);
    unitColumn->addWidget(m_unitError);
    grid->addLayout(unitColumn, 1, 3);
}

// The remark, the documents and the certify button.
void CertifyFinishingScreen::addUploadRows(QGridLayout* grid) {
    m_remark = new QPlainTextEdit;
    m_remark->setObjectName(QStringLiteral("remarkField"));
    m_remark->setPlaceholderText(QStringLiteral("Enter Remark"));
    m_remark->setAccessibleName(QStringLiteral("Enter Remark"));
    // Tab moves on to the next control; otherwise it would put a tab character into the remark and
    // hold the keyboard there.
    m_remark->setTabChangesFocus(true);
    // Three lines of text plus 16 pixels for frame and margins: at a line spacing of 20 that makes
    // 76.
    m_remark->setFixedHeight(3 * m_remark->fontMetrics().lineSpacing() + 16);
    grid->addWidget(certifyFieldLabel(QStringLiteral("Remark")), 2, 0);
    grid->addWidget(m_remark, 2, 1, 1, 3);

    grid->addWidget(certifyFieldLabel(QStringLiteral("Upload")), 3, 0);
    auto* strip = new QScrollArea;
    strip->setObjectName(QStringLiteral("documentStrip"));
    strip->setFrameShape(QFrame::NoFrame);
    strip->setWidgetResizable(true);
    // A picked tile of 112 and the margins of 4 above and below need 120, which leaves 20 pixels
    // for the horizontal scroll bar.
    strip->setFixedHeight(140);
    // The strip scrolls sideways only.
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* tiles = new QWidget;
    m_strip = new QHBoxLayout(tiles);
    m_strip->setContentsMargins(0, 4, 0, 4);
    strip->setWidget(tiles);
    grid->addWidget(strip, 3, 1, 1, 3);
    m_certify = FinishingLook::blackButton(QStringLiteral("CERTIFY"), QStringLiteral("certifyButton"));
    m_certify->setEnabled(false); // until the choices have loaded
    connect(m_certify, &QPushButton::clicked, this, &CertifyFinishingScreen::certify);
    grid->addWidget(m_certify, 4, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

// The past certifications, each with its "Edit/View" button.
void CertifyFinishingScreen::buildHistoryBox(QVBoxLayout* page) {
    // Starts with no rows. The sixth column, index 5, stays without text, since redrawHistory lays
    // a button over it.
    m_historyModel = new QStandardItemModel(0, 6, this);
    m_historyModel->setHorizontalHeaderLabels({QStringLiteral("Contractor Name"), QStringLiteral("Certified"),
                                               QStringLiteral("Remark"), QStringLiteral("Created By"),
                                               QStringLiteral("Completed At"), QStringLiteral("Action")});
    m_historyView = new QTableView;
    exposeCellWidgets(m_historyView);
    m_historyView->setObjectName(QStringLiteral("pastCertified"));
    m_historyView->setAccessibleName(QStringLiteral("Past certifications"));
    m_historyView->setModel(m_historyModel);
    m_historyView->verticalHeader()->hide();
    m_historyView->verticalHeader()->setDefaultSectionSize(48);
    m_historyView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_historyView->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: #e0e0e0; color: black; font-weight: bold; border: none; "
                       "padding: 6px; }"));
    m_historyView->setSelectionMode(QAbstractItemView::NoSelection);
    m_historyView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Takes the table itself out of the focus order; the buttons placed in its cells can still be
    // reached.
    m_historyView->setFocusPolicy(Qt::NoFocus);
    // Tab walks the "Edit/View" buttons instead of moving the table's current cell.
    m_historyView->setTabKeyNavigation(false);
    m_historyView->setTextElideMode(Qt::ElideRight);
    m_historyView->setMinimumHeight(220);
    m_historyBox = headedBox(QStringLiteral("(3.) Past Certified"), m_historyView);
    m_historyBox->setObjectName(QStringLiteral("historyBox"));
    page->addWidget(m_historyBox);
}

// Each box its share of the window's width, at every size.
void CertifyFinishingScreen::layoutBoxes() {
    // At 1000 pixels the boxes get 380, 500 and 900. The upper two stand side by side, so their
    // widths plus 16 of spacing and 32 of page margins, here 928, have to fit; that holds from a
    // width of 400 up.
    const int w = width();
    m_estimateBox->setFixedWidth(qRound(w * 0.38));
    m_formBox->setFixedWidth(qRound(w * 0.5));
    m_historyBox->setFixedWidth(qRound(w * 0.9));
}

void CertifyFinishingScreen::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    layoutBoxes();
}

void CertifyFinishingScreen::redrawFigures() {
    m_certifiedText->setText(fixedDecimals(m_args.certifiedQuantity, 2));
    // Worked out at each redraw and not stored, so it cannot drift from the certified figure: a
    // total of 100 with 40 certified leaves 60.
    m_remainingText->setText(fixedDecimals(m_args.totalQuantity - m_args.certifiedQuantity, 2));
}

void CertifyFinishingScreen::redrawHistory() {
    // The buttons laid over the old rows go with them, so no button is left holding an index into
    // the previous list.
    m_historyModel->removeRows(0, m_historyModel->rowCount());
    for (int i = 0; i < m_entries.size(); ++i) {
        const FinishingConsumeDetail& e = m_entries.at(i);
        // An entry without a creation date shows the current date.
        const QDate date = e.finishing_consum_created_at ? e.finishing_consum_created_at->date() : QDate::currentDate();
        const QString when = date.toString(QStringLiteral("dd-MM-yyyy"));
        // The second cell sets the entry's own amount against the estimated total, as in "12 /
        // 100.00".
        QList<QStandardItem*> row{new QStandardItem(e.company_name.value_or(QString())),
                                  new QStandardItem(e.finishing_consum_qty.value_or(QString()) + QStringLiteral(" / ") +
                                                    fixedDecimals(m_args.totalQuantity, 2)),
                                  new QStandardItem(e.finishing_consum_remark.value_or(QString())),
                                  new QStandardItem(e.user_name.value_or(QString())),
                                  new QStandardItem(when),
                                  new QStandardItem};
        // The row has to be in the model first, because the button further down is placed by model
        // index and an index for a missing row is invalid.
        m_historyModel->appendRow(row);
        auto* edit = FinishingLook::blackButton(QStringLiteral("Edit/View"), QStringLiteral("editViewButton"));
        // The buttons all show the same text, so the spoken name adds the contractor and the date
        // to tell the rows apart.
        edit->setAccessibleName(QStringLiteral("Edit/View ") +
                                TextFilter::shown(e.company_name.value_or(QString()) + u' ' + when, false));
        edit->setMinimumHeight(36);
        // The index fits the list these rows were built from; a refetch rebuilds both, and
        // editEntry checks the range again.
        connect(edit, &QPushButton::clicked, this, [this, i] { editEntry(i); });
        auto* cell = new QWidget;
        auto* l = new QHBoxLayout(cell);
        l->setContentsMargins(4, 4, 4, 4);
        l->addWidget(edit);
        m_historyView->setIndexWidget(m_historyModel->index(i, 5), cell);
    }
}

// The entry under edit, or null when a new certification is being entered. The pointer leads into
// m_entries, so it must not be kept across a fetch, which replaces that list.
FinishingConsumeDetail* CertifyFinishingScreen::selected() {
    return m_selected >= 0 && m_selected < m_entries.size() ? &m_entries[m_selected] : nullptr;
}

void CertifyFinishingScreen::editEntry(int index) {
    if (index < 0 || index >= m_entries.size())
        return;
    // Set before the strip is redrawn, which shows the stored documents of the selected entry.
    // Files already picked stay and will go with this entry.
    m_selected = index;
    const FinishingConsumeDetail& e = m_entries.at(index);
    m_contractor->setText(e.company_name.value_or(QString()));
    m_quantity->setText(e.finishing_consum_qty.value_or(QString()));
    m_unit->setText(e.unit_name.value_or(QString()));
    m_remark->setPlainText(e.finishing_consum_remark.value_or(QString()));
    // The fields show names while the request sends ids, so both have to be filled together;
    // otherwise the form would show one contractor and send another.
    m_contractorId = e.company_id_fk.value_or(QString());
    m_unitId = e.finishing_consume_unit_id.value_or(QString());
    redrawStrip();
}

void CertifyFinishingScreen::selectContractorModal() {
    QList<ExcavationChoiceDialog::Choice> choices;
    for (const CompanyDetail& c : std::as_const(m_contractors))
        choices.append({c.company_id, c.company_name.value_or(QString())});
    // The dialog calls back later, when the screen may be gone; the guard makes both callbacks do
    // nothing harmful then.
    const QPointer<CertifyFinishingScreen> self(this);
    showChoices(
        this, QStringLiteral("SELECT CONTRACTOR"), choices,
        [self] { return self ? self->m_contractorId.value_or(QString()) : QString(); },
        [self](const ExcavationChoiceDialog::Choice& c) {
            if (!self)
                return;
            // Name and id change together, since certify checks the name and setFinishing sends
            // the id.
            self->m_contractor->setText(c.name);
            self->m_contractorId = c.id;
        });
}

void CertifyFinishingScreen::selectUnitModal() {
    QList<ExcavationChoiceDialog::Choice> choices;
    for (const FinishingUnit& u : std::as_const(m_units))
        choices.append({u.mst_finishing_unit_id, u.mst_finishing_unit_name.value_or(QString())});
    const QPointer<CertifyFinishingScreen> self(this);
    showChoices(
        this, QStringLiteral("SELECT UNIT NAME"), choices, [self] { return self ? self->m_unitId : QString(); },
        [self](const ExcavationChoiceDialog::Choice& c) {
            if (!self)
                return;
            self->m_unit->setText(c.name);
            // The unit id is a plain string, unlike the contractor's, so a choice without an id
            // becomes an empty one here.
            self->m_unitId = c.id.value_or(QString());
        });
}

void CertifyFinishingScreen::certify() {
    const FinishingRules::FormErrors errors =
        FinishingRules::validate(m_contractor->text(), m_quantity->text(), m_unit->text());
    // The three results are written before the check below, so every faulty field is marked at
    // once and marks from an earlier try disappear.
    setError(m_contractorError, errors.contractor);
    setError(m_quantityError, errors.quantity);
    setError(m_unitError, errors.unit);
    if (!errors.valid())
        return;
    const FinishingConsumeDetail* entry = selected();
    // Stays empty for a new certification. For an edit it carries the entry's amount as loaded,
    // not what the field now shows, so the check can tell the old amount from the new one.
    std::optional<double> edited;
    if (entry)
        edited = quantity(entry->finishing_consum_qty);
    const FinishingRules::Exceed exceed = FinishingRules::exceedCheck(m_args.totalQuantity, m_args.certifiedQuantity,
                                                                      quantity(m_quantity->text()), edited);
    // Stops before anything is sent; the form keeps its values, so the amount can be corrected.
    if (exceed.exceeds) {
        exceedValueModal(exceed.message);
        return;
    }
    setFinishing();
}

void CertifyFinishingScreen::exceedValueModal(const QString& message) {
    showPlainDialog(this, message, {{QStringLiteral("OKAY"), {}}});
}

void CertifyFinishingScreen::setFinishing() {
    const FinishingConsumeDetail* entry = selected();
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(QStringLiteral("set-finishing-qty"));
    upload.fields = scopeFields(m_scope);
    // consume_id tells an edit from a new certification: it is the id of the selected entry, or
    // "0" when none is selected or the entry has no id.
    upload.fields << qMakePair(QStringLiteral("finishing_id"), m_args.finishingId)
                  << qMakePair(QStringLiteral("floor_id"), m_args.floorId)
                  << qMakePair(QStringLiteral("company_id"), m_contractorId.value_or(QString()))
                  << qMakePair(QStringLiteral("remark"), m_remark->toPlainText())
                  << qMakePair(QStringLiteral("quantity"), m_quantity->text())
                  << qMakePair(QStringLiteral("unit_id"), m_unitId)
                  << qMakePair(QStringLiteral("consume_id"),
                               entry ? entry->mst_finishing_consume_id.value_or(QStringLiteral("0"))
                                     : QStringLiteral("0"));
    // The files share one field name, with a part for each pick in the order of the strip. With no
    // picks the request carries just the fields.
    for (const Picked& p : std::as_const(m_picked))
        upload.files << UploadFile{QStringLiteral("finishing_document[]"), p.path};
    upload.header = UploadHeader::Authorization;
    upload.mediaType = UploadMediaType::Subtype;

    // Both amounts are read now and captured by value. When the answer comes the field may hold
    // something else, and the entry pointer may no longer be valid.
    std::optional<double> edited;
    if (entry)
        edited = quantity(entry->finishing_consum_qty);
    const double typed = quantity(m_quantity->text());
    Api::ActOptions options;
    options.button = m_certify;
    options.call.codeOptional = true;
    options.call.only200 = true;
    // The loading dialog stays over the refetch that follows a success; it is closed by its own handle.
    options.busySign = [self = QPointer(this)](QWidget* screen) -> std::function<void()> {
        QPointer<LoadingDialog> dialog = CustomLoading::open(screen);
        FinishingLook::closeWith(screen, dialog);
        if (self)
            self->m_certifyDialog = dialog;
        return [] {};
    };
    // Closes the dialog that the empty busy closer leaves open. The form, the picked files and the
    // selection stay as they are, so the same certification can be sent again.
    options.onProblem = [self = QPointer(this)](const Api::Problem& problem) {
        if (!self)
            return;
        CustomLoading::close(self->m_certifyDialog);
        showMessageAlert(self, Api::problemText(problem));
    };
    Api::actUpload<Api::NoPayload>(
        this, upload,
        [self = QPointer(this), typed, edited](Api::NoPayload&&) {
            if (!self)
                return;
            // The refetch handler takes over units, entries and contractors but no certified
            // total, so the figure is brought up to date here. It has to happen before
            // redrawFigures below.
            self->m_args.certifiedQuantity =
                FinishingRules::certifiedAfter(self->m_args.certifiedQuantity, typed, edited);
            self->m_picked.clear();
            // Marks that no contractor or unit is chosen. Validation looks at the visible names,
            // which are cleared just below, and the ids are replaced at the next pick or edit.
            self->m_contractorId = QStringLiteral("-");
            self->m_unitId = QStringLiteral("-");
            self->m_contractor->clear();
            self->m_quantity->clear();
            self->m_unit->clear();
            self->m_remark->clear();
            // Ends the edit: the redraw below drops the entry's stored documents, and the next
            // request sends "0" as its consume_id.
            self->m_selected = -1;
            self->redrawFigures();
            self->redrawStrip();
            // Keeps a second certification from starting while the list is fetched again; the
            // callback below enables the button whether or not the fetch succeeds.
            self->m_certify->setEnabled(false);
            // Passing true keeps the fetch from opening a loading dialog on top of the one still
            // shown.
            self->getFinishingList(true, [self] {
                if (!self)
                    return;
                self->m_certify->setEnabled(true);
                // Closed before the message, so the message is not shown beneath a loading dialog.
                CustomLoading::close(self->m_certifyDialog);
                showPlainDialog(self, QStringLiteral("You have Successfully Certified."),
                                {{QStringLiteral("Okay"), {}}});
            });
        },
        options);
}

void CertifyFinishingScreen::redrawStrip() {
    uploadDocument();
}

void CertifyFinishingScreen::uploadDocument() {
    if (!m_strip)
        return;
    // The strip is emptied and rebuilt in full each time, in the order add button, picked files,
    // stored documents. This gives the picked tiles their current indexes.
    clearLayout(m_strip);
    auto* add = new IconButton(QIcon(Pictures::asset(kAddTile, {100, 100})), 100, QStringLiteral("Add file"));
    add->setObjectName(QStringLiteral("addFileButton"));
    add->setFixedSize(100, 100);
    connect(add, &IconButton::clicked, this, &CertifyFinishingScreen::pickFile);
    m_strip->addWidget(add);

    for (int i = 0; i < m_picked.size(); ++i)
        m_strip->addWidget(pickedTile(i));

    // Stored documents appear only while an entry is being edited. The pointer is used within this
    // block and not handed on to the tiles.
    if (const FinishingConsumeDetail* entry = selected()) {
        for (const DocumentList& d : entry->document_list)
            m_strip->addWidget(storedTile(d));
    }
    // Pushes the tiles to the left when they do not fill the strip.
    m_strip->addStretch(1);
}

// A file picked to go with the certification, with its remove mark.
QWidget* CertifyFinishingScreen::pickedTile(int i) {
    // A copy, because the viewer's callback needs name and path later, when m_picked may have
    // changed.
    const Picked p = m_picked.at(i);
    auto* tile = new QWidget;
    tile->setObjectName(QStringLiteral("pickedFile"));
    // The 100 pixel picture is centred in 112, which leaves 6 on each side for the remove mark in
    // the corner to reach past it.
    tile->setFixedSize(112, 112);
    auto* grid = new QGridLayout(tile);
    grid->setContentsMargins(0, 0, 0, 0);
    if (FinishingRules::pickedIsPicture(p.name)) {
        auto* picture = new QLabel;
        picture->setFixedSize(100, 100);
        picture->setAccessibleName(p.name);
        QFile file(p.path);
        // A file that cannot be opened leaves the picture blank, but the tile and its remove mark
        // are still made, so it can be taken out again.
        if (file.open(QIODevice::ReadOnly)) {
            // Decoded for the screen's real pixels: at a ratio of 2 the bounds are 200 by 200, and
            // setting the ratio afterwards shows the result within 100 by 100. Without that step
            // it would be drawn at twice the size.
            QPixmap pm = QPixmap::fromImage(Pictures::decode(&file, QSize(100, 100) * devicePixelRatioF()));
            pm.setDevicePixelRatio(devicePixelRatioF());
            picture->setPixmap(pm);
        }
        grid->addWidget(picture, 0, 0, Qt::AlignCenter);
    } else {
        auto* pdf = new IconButton(QIcon(Pictures::asset(kPdfMark, {90, 90})), 90, p.name);
        pdf->setObjectName(QStringLiteral("pickedPdf"));
        pdf->setFixedSize(100, 100);
        pdf->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid #9e9e9e; background: white; } "
                                          "QToolButton:focus { border: 2px solid #2e7d32; }"));
        connect(pdf, &IconButton::clicked, this,
                [this, p] { navigator()->push(new PdfViewer(p.name, p.path, true, p.path)); });
        grid->addWidget(pdf, 0, 0, Qt::AlignCenter);
    }
    auto* remove = certifyCloseMark(FileTiles::removeName(p.name), QStringLiteral("removeFile"));
    // The tile knows its file by index, so the strip must be redrawn after a removal: when file 1
    // of three is taken out, file 2 becomes 1, and its old tile would point past the end.
    connect(remove, &IconButton::clicked, this, [this, i] {
        if (i < m_picked.size())
            m_picked.removeAt(i);
        redrawStrip();
    });
    // Put in the same grid cell after the picture, so it is drawn on top of it.
    grid->addWidget(remove, 0, 0, Qt::AlignTop | Qt::AlignRight);
    return tile;
}

// A document stored with the selected entry, with its delete mark and its name.
QWidget* CertifyFinishingScreen::storedTile(const DocumentList& d) {
    // The name leads to the file's address and the type of viewer, the id is what a deletion
    // sends. Either may be missing and is then empty.
    const QString name = d.document_name.value_or(QString());
    const QString id = d.document_id.value_or(QString());
    const QUrl address = ServiceConfig::mediaUrl(QStringLiteral("images/finishing-document"), name);
    auto* tile = new QWidget;
    tile->setObjectName(QStringLiteral("storedDocument"));
    tile->setFixedWidth(92);
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* top = new QWidget;
    // The card of 80 sits at the bottom left of 92 by 86, leaving 6 pixels above and 12 to the
    // right for the delete mark to stand out over its corner.
    top->setFixedSize(92, 86);
    auto* grid = new QGridLayout(top);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* open = new TapCard;
    open->setObjectName(QStringLiteral("openDocument"));
    open->setAccessibleName(TextFilter::named(name, QStringLiteral("Document")));
    open->setFixedSize(80, 80);
    auto* inner = new QVBoxLayout(open);
    inner->setContentsMargins(0, 0, 0, 0);
    // The choice rests on the name alone. A PDF gets a fixed mark and its address goes to the
    // viewer on a tap, while a picture is loaded for the tile straight away.
    if (FinishingRules::storedIsPdf(name)) {
        auto* mark = new QLabel;
        mark->setPixmap(Pictures::asset(kPdfMark, {80, 80}));
        inner->addWidget(mark);
        connect(open, &TapCard::tapped, this,
                [this, name, address] { navigator()->push(new PdfViewer(name, address.toString(), false)); });
    } else {
        auto* picture = new NetworkImage;
        picture->setFixedSize(80, 80);
        picture->load(services().network, address);
        inner->addWidget(picture);
        connect(open, &TapCard::tapped, this,
                [this, name, address] { navigator()->push(new ImagePreviewViewer(name, address.toString())); });
    }
    grid->addWidget(open, 0, 0, Qt::AlignBottom | Qt::AlignLeft);
    auto* remove =
        certifyCloseMark(QStringLiteral("Delete ") + TextFilter::shown(name, false), QStringLiteral("deleteDocument"));
    // Captures a copy of the id and not the document, which lives in m_entries and may be replaced
    // before the click.
    connect(remove, &IconButton::clicked, this, [this, id] { deleteDocument(id); });
    grid->addWidget(remove, 0, 0, Qt::AlignTop | Qt::AlignRight);
    column->addWidget(top);
    auto* caption = new AppText(name, 12);
    caption->setObjectName(QStringLiteral("documentName"));
    caption->setFixedWidth(80);
    caption->setSingleLine(true);
    column->addWidget(caption);
    return tile;
}

void CertifyFinishingScreen::pickFile() {
    services().filePicker.pickFiles(
        this, {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("pdf")}, false,
        [self = QPointer(this)](const QStringList& files) {
            // An empty list means that nothing was chosen, and the strip stays as it is.
            if (!self || files.isEmpty())
                return;
            // Each pick adds one file behind the earlier ones, and choosing the same file twice
            // gives two tiles. Nothing is sent until the certification is.
            self->m_picked.append({QFileInfo(files.first()).fileName(), files.first()});
            self->redrawStrip();
        });
}

void CertifyFinishingScreen::deleteDocument(const QString& documentId) {
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("document_id"), documentId);
    Api::ActOptions options;
    options.call.codeOptional = true;
    // Remembers which entry the document belonged to, since another one may be selected by the
    // time the answer comes.
    const int entryIndex = m_selected;
    Api::act<Api::NoPayload>(
        this, QStringLiteral("consume-document-remove"), fields,
        [self = QPointer(this), entryIndex, documentId](Api::NoPayload&&) {
            // The list may have been replaced by a shorter one in the meantime, and with no
            // selection the index is negative.
            if (!self || entryIndex < 0 || entryIndex >= self->m_entries.size())
                return;
            QList<DocumentList>& documents = self->m_entries[entryIndex].document_list;
            // Looks the document up by id, because its position may have changed since the click;
            // if it is not found, nothing is removed. The loop ends at the first match, so the
            // shifted positions after a removal do not matter.
            for (qsizetype i = 0; i < documents.size(); ++i) {
                if (documents.at(i).document_id.value_or(QString()) == documentId) {
                    documents.removeAt(i);
                    break;
                }
            }
            // Draws the entry selected now, which need not be the one just changed.
            self->redrawStrip();
        },
        options);
}
