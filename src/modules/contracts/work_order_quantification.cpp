/*
 * Lets the user certify further work on one contract item, attach fact sheets and see the earlier
 * certifications. The history is fetched first; its values are summed, and the form is built once
 * from that sum and the item passed in. Picked files live in a list of paths from which the file
 * strip is redrawn after each change. SUBMIT checks the entry against the contracted figure and
 * the sum before it uploads, and closing the success message removes the screen.
 */
#include "modules/contracts/work_order_quantification.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/date_format.h"
#include "core/file_picker.h"
#include "core/multipart_upload.h"
#include "core/number_format.h"
#include "core/rules/my_contracts_rules.h"
#include "core/service_config.h"
#include "core/string_extension.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/row_controls.h"

using namespace ContractRules;

namespace {
const QString kPdfMark = QStringLiteral(":/images/projectmanagement/pdf.png");

// Made without a parent; the form's layout takes ownership when the label is added.
AppText* label(const QString& text) {
    auto* l = new AppText(text, 15, Qt::black, Qt::AlignLeft, QFont::DemiBold);
    l->setContentsMargins(0, 10, 0, 4);
    return l;
}

QLineEdit* field(const QString& objectName, const QString& hint) {
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setPlaceholderText(hint);
    // The caption is a separate widget, so the hint also serves as the field's name for screen
    // readers.
    edit->setAccessibleName(hint);
    edit->setMinimumHeight(40);
    TextFilter::install(edit);
    return edit;
}
} // namespace

// Copies what it is given and sets up the empty frame. The form's widgets do not exist until
// build() runs, so nothing before that may touch them.
WorkOrderQuantification::WorkOrderQuantification(const ProjectScope& scope, const QString& workOrderNo,
                                                 const QString& itemId, const QString& woType,
                                                 const ContractorDetail& item, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_workOrderNo(workOrderNo)
    , m_itemId(itemId)
    , m_woType(woType)
    , m_item(item)
    , m_frame(this, scope.projectName.toUpper())
    , m_content(new QWidget) {
    setObjectName(QStringLiteral("workOrderQuantification"));
    m_frame.stack()->setContent(m_content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &WorkOrderQuantification::wsGetCompletedPercentageList);
}

void WorkOrderQuantification::initState() {
    wsGetCompletedPercentageList();
}

void WorkOrderQuantification::wsGetCompletedPercentageList() {
    // Without a user id the request is skipped and the state stack stays as it is.
    if (userId().isEmpty())
        return;
    m_frame.stack()->showLoading();
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("trans_work_id"), m_itemId);
    // Success hands the reply over to taken(); a failure goes to the state stack, whose retry
    // signal leads back here.
    Api::fetch<ResponseGetCompletedPercentageList>(
        QStringLiteral("list-wo-quatification"), fields, this,
        [this](ResponseGetCompletedPercentageList&& r) { taken(std::move(r)); }, m_frame.stack()->failure());
}

// Turns the first reply into the screen and ignores later ones. The guard matters for build() too,
// as it installs a layout in m_content and a widget can hold just one.
void WorkOrderQuantification::taken(ResponseGetCompletedPercentageList&& r) {
    if (m_loaded)
        return; // the sum is built once from 0
    m_loaded = true;
    // Stored before build(), which makes the history entries from it.
    m_history = std::move(r.quatification_list);
    QList<Text> values;
    // as_const keeps the loop from detaching the shared list and copying it.
    for (const QuatificationList& q : std::as_const(m_history))
        values << q.wo_quatification_value;
    // Needed before build() for the completed line, and kept because submit() checks new entries
    // against it.
    m_certifiedSum = certifiedSum(values);
    build();
}

// Lays out a fixed head with the item's figures and, below it, a scrolling form with the history
// at its end. Expects m_history and m_certifiedSum to be set.
void WorkOrderQuantification::build() {
    // Any type other than "0" counts as a quantity. A figure of 40 then reads "40.00 Qty" instead
    // of "40.00%".
    const bool percentage = m_woType == u"0";
    const QString unit = percentage ? QStringLiteral("%") : QStringLiteral(" Qty");
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* number = new AppText(m_workOrderNo, 16, Qt::black, Qt::AlignHCenter, QFont::DemiBold);
    number->setObjectName(QStringLiteral("workOrderNo"));
    nameAfter(number->fullText(), NameFrom::Heading);
    number->setContentsMargins(0, 8, 0, 8);
    column->addWidget(number);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    // A long name wraps and scrolls inside these 70 pixels, so it cannot push the form down.
    auto* nameBox = new QScrollArea;
    nameBox->setFrameShape(QFrame::NoFrame);
    nameBox->setWidgetResizable(true);
    nameBox->setFixedHeight(70);
    auto* name =
        new AppText(capitalize(m_item.name.value_or(QString())), 15, Qt::black, Qt::AlignLeft, QFont::DemiBold);
    name->setObjectName(QStringLiteral("itemName"));
    name->setWordWrap(true);
    name->setContentsMargins(12, 4, 4, 4);
    nameBox->setWidget(name);
    row->addWidget(nameBox, 2);
    // Builds one figure above its money. A figure that amount() cannot give counts as 0, so a
    // missing one shows "0.00" with the unit.
    auto valueColumn = [&unit](const Text& figure, const Text& money, const QString& objectName) {
        auto* cell = new QWidget;
        auto* c = new QVBoxLayout(cell);
        c->setContentsMargins(4, 4, 4, 4);
        auto* top = new AppText(fixedDecimals(amount(figure).value_or(0), 2) + unit, 14, Qt::black, Qt::AlignHCenter);
        top->setObjectName(objectName + QStringLiteral("Figure"));
        c->addWidget(top);
        c->addWidget(RecordParts::divider());
        auto* bottom = new AppText(moneyText(money), 14, Qt::black, Qt::AlignHCenter);
        bottom->setObjectName(objectName + QStringLiteral("Money"));
        c->addWidget(bottom);
        return cell;
    };
    row->addWidget(RecordParts::divider(true));
    // The stretch factors 2, 1 and 1 give the name about half of the row and each figure column a
    // quarter.
    row->addWidget(valueColumn(m_item.percentage, m_item.amount, QStringLiteral("contracted")), 1);
    row->addWidget(RecordParts::divider(true));
    row->addWidget(valueColumn(m_item.percentage_completed, m_item.amount_completed, QStringLiteral("completed")), 1);
    column->addLayout(row);
    // The completed figure comes first and the contracted one second; swapping them would turn the
    // fraction upside down.
    column->addWidget(RecordParts::progressBar(barFraction(m_item.percentage_completed, m_item.percentage)));
    column->addWidget(RecordParts::divider());

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("certifyArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* form = new QWidget;
    auto* f = new QVBoxLayout(form);
    f->setContentsMargins(16, 0, 16, 16);
    f->addWidget(label(QStringLiteral("Certify Work")));
    m_certify = field(QStringLiteral("certifyField"), QStringLiteral("Enter Certify Work"));
    // A hint for on-screen keyboards; it does not stop other characters from being typed or
    // pasted, which is why the filter below exists.
    m_certify->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // setText() emits textChanged again, so this handler runs a second time on the filtered text.
    // The comparison ends that: once the filter returns its input unchanged, nothing more is set.
    connect(m_certify, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString kept = amountInputFilter(text);
        if (kept != text)
            m_certify->setText(kept);
    });
    f->addWidget(m_certify);
    // Worked out once from the earlier certifications; it does not follow what is typed above.
    auto* done = new AppText(completedLine(m_certifiedSum, m_item.percentage, m_woType), 13);
    done->setObjectName(QStringLiteral("completedLine"));
    f->addWidget(done);
    f->addWidget(label(QStringLiteral("Upload Fact Sheet")));
    auto* strip = new QScrollArea;
    strip->setFrameShape(QFrame::NoFrame);
    strip->setWidgetResizable(true);
    // A tile is 112 high and the margins add 4 above and below, 120 in all, which leaves 20 for
    // the horizontal scroll bar.
    strip->setFixedHeight(140);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* files = new QWidget;
    // Kept as a member because redrawFiles() empties and refills this layout.
    m_files = new QHBoxLayout(files);
    m_files->setContentsMargins(0, 4, 0, 4);
    strip->setWidget(files);
    f->addWidget(strip);
    f->addWidget(label(QStringLiteral("Remark")));
    m_remark = field(QStringLiteral("remarkField"), QStringLiteral("Enter Remark"));
    f->addWidget(m_remark);
    f->addSpacing(12);
    m_submit = new QPushButton(QStringLiteral("SUBMIT"));
    m_submit->setObjectName(QStringLiteral("submitButton"));
    // Lets Return press the button while it has the focus, as Space does.
    m_submit->setAutoDefault(true);
    m_submit->setMinimumHeight(44);
    m_submit->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; "
                                           "border-radius: 6px; font-weight: bold; } QPushButton:focus { border: "
                                           "2px solid #9e9e9e; } QPushButton:disabled { background: #757575; }"));
    connect(m_submit, &QPushButton::clicked, this, &WorkOrderQuantification::submit);
    f->addWidget(m_submit);
    f->addSpacing(12);
    f->addWidget(RecordParts::divider());
    // Entries appear in the order the reply gave them.
    for (const QuatificationList& q : std::as_const(m_history))
        f->addWidget(historyEntry(q));
    f->addStretch(1);
    scroll->setWidget(form);
    // The stretch gives the scrolling part the height left over by the head.
    column->addWidget(scroll, 1);
    // Fills the strip for the first time; with no files picked yet it holds just the add button.
    redrawFiles();
    m_frame.stack()->showContent();
}

// Builds the block for one earlier certification: value, date and remark, with a button for its
// documents beside the date when it has some.
QWidget* WorkOrderQuantification::historyEntry(const QuatificationList& record) {
    auto* entry = new QWidget;
    entry->setObjectName(QStringLiteral("historyEntry"));
    auto* lines = new QVBoxLayout(entry);
    lines->setContentsMargins(0, 8, 0, 8);
    // Returns a layout without a parent, which addLayout() then takes over. A null trailing widget
    // leaves the row with title and value.
    auto line = [](const QString& title, const QString& value, const QString& name, QWidget* trailing) {
        auto* row = new QHBoxLayout;
        auto* t = new AppText(title, 14, Qt::black, Qt::AlignLeft, QFont::DemiBold);
        t->setFixedWidth(160);
        row->addWidget(t, 0, Qt::AlignTop);
        auto* v = new AppText(QStringLiteral("-    ") + value, 14);
        v->setObjectName(name);
        v->setWordWrap(true);
        row->addWidget(v, 1);
        if (trailing)
            row->addWidget(trailing);
        return row;
    };
    // Stays null for a record without documents, and the date line then gets no button.
    QPushButton* docs = nullptr;
    if (!record.lab_report.isEmpty()) {
        QList<RecordParts::Document> documents;
        for (const QString& name : record.lab_report)
            documents << RecordParts::Document{name, ServiceConfig::mediaUrl(QStringLiteral("quatification-img"), name),
                                               isPdfName(name)};
        // The list is captured by value, since the click comes long after this method has
        // returned.
        docs = RecordParts::rowButton(QStringLiteral("View Docs"), QStringLiteral("viewDocsButton"), [this, documents] {
            RecordParts::showDocuments(this, {QStringLiteral("Fact Sheet"), false, QStringLiteral("Close"), {440, 320}},
                                       documents);
        });
    }
    lines->addLayout(line(QStringLiteral("Certified Work"), record.wo_quatification_value.value_or(QString()),
                          QStringLiteral("certifiedWork"), nullptr));
    // Uses the creation time and drops its time of day.
    lines->addLayout(line(QStringLiteral("Certified Date"),
                          DateFormat::format(record.wo_quatification_created_at.date(), QStringLiteral("dd MMM yyyy")),
                          QStringLiteral("certifiedDate"), docs));
    lines->addLayout(line(QStringLiteral("Remark"), record.wo_quatification_remark.value_or(QString()),
                          QStringLiteral("certifiedRemark"), nullptr));
    lines->addWidget(RecordParts::divider());
    // Date and value are passed along because the buttons of different entries share the same
    // "View Docs" text.
    nameControlsAfterRow(entry,
                         DateFormat::format(record.wo_quatification_created_at.date(), QStringLiteral("dd MMM yyyy")) +
                             u' ' + record.wo_quatification_value.value_or(QString()));
    return entry;
}

// Rebuilds the whole strip from m_picked. Call it after each change to that list, because the
// tiles hold positions in it.
void WorkOrderQuantification::redrawFiles() {
    if (!m_files)
        return;
    // Clears the add button along with the tiles, so it is made anew below.
    clearLayout(m_files);
    auto* add = new IconButton(Glyph::icon(Glyph::Kind::Circle, Qt::black, 48), 48, QStringLiteral("Add file"));
    add->setObjectName(QStringLiteral("addFileButton"));
    add->setText(QStringLiteral("+"));
    // Shows the "+" text in place of the icon given to the constructor.
    add->setToolButtonStyle(Qt::ToolButtonTextOnly);
    add->setFixedSize(100, 100);
    // The radius of 50 is half the fixed size of 100, which makes the button round.
    add->setStyleSheet(QStringLiteral("QToolButton { border: 2px solid black; border-radius: 50px; font-size: 40px; "
                                      "background: white; } QToolButton:focus { border: 3px solid #2e7d32; }"));
    connect(add, &IconButton::clicked, this, &WorkOrderQuantification::pickFile);
    m_files->addWidget(add);
    for (int i = 0; i < m_picked.size(); ++i)
        m_files->addWidget(_imagePdf(i));
    // Takes up the spare width, so the button and tiles stay at the left.
    m_files->addStretch(1);
}

// Makes the tile for the file at this position: a preview with a remove button over its corner. A
// position outside the list gives an empty path rather than a failed access.
QWidget* WorkOrderQuantification::_imagePdf(int index) {
    const QString path = m_picked.value(index);
    const QString name = QFileInfo(path).fileName();
    auto* tile = new QWidget;
    tile->setObjectName(QStringLiteral("pickedFile"));
    // Being 12 larger than the picture leaves 6 on each side, so the remove button can reach past
    // the picture's edge.
    tile->setFixedSize(112, 112);
    auto* grid = new QGridLayout(tile);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel;
    picture->setFixedSize(100, 100);
    picture->setAlignment(Qt::AlignCenter);
    picture->setAccessibleName(name);
    picture->setStyleSheet(QStringLiteral("border: 1px solid #e0e0e0;"));
    if (isPdfName(name)) {
        picture->setPixmap(Pictures::asset(kPdfMark, {100, 100}));
    } else {
        QFile file(path);
        // A file that cannot be opened leaves an empty frame; it stays in m_picked and can still
        // be removed.
        if (file.open(QIODevice::ReadOnly)) {
            // Decodes for the screen's real pixels: at a ratio of 2 the target is 200 by 200.
            // Setting the same ratio on the pixmap brings it back to 100 by 100 in layout units,
            // sharp and not oversized.
            const QImage image = Pictures::decode(&file, QSize(100, 100) * devicePixelRatioF());
            QPixmap pm = QPixmap::fromImage(image);
            pm.setDevicePixelRatio(devicePixelRatioF());
            picture->setPixmap(pm);
        }
    }
    grid->addWidget(picture, 0, 0, Qt::AlignCenter);
    auto* remove = new IconButton(Glyph::icon(Glyph::Kind::Close, RecordParts::red, 20), 20,
                                  QStringLiteral("Remove file ") + TextFilter::shown(name, false));
    remove->setObjectName(QStringLiteral("removeFileButton"));
    // Removing by position works because redrawFiles() then makes new tiles with new positions.
    // With files a, b and c, removing position 1 leaves a and c, and the new tile for c holds 1.
    // The range check ignores a position that no longer exists.
    connect(remove, &IconButton::clicked, this, [this, index] {
        if (index >= 0 && index < m_picked.size())
            m_picked.removeAt(index);
        redrawFiles();
    });
    // Shares cell 0, 0 with the picture, so the grid lays one over the other; added later, it lies
    // on top.
    grid->addWidget(remove, 0, 0, Qt::AlignTop | Qt::AlignRight);
    return tile;
}

// Offers PDF and picture files and adds the chosen one to the strip. Calling it again adds another
// file, and picking the same file twice lists it twice.
void WorkOrderQuantification::pickFile() {
    services().filePicker.pickFiles(
        this, {QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")}, false,
        [self = QPointer(this)](const QStringList& files) {
            if (!self || files.isEmpty())
                return;
            // Takes the first path even if the picker hands back more.
            self->m_picked << files.first();
            self->redrawFiles();
        });
}

// Lets certifyCheck() decide from the typed text, the contracted figure, the sum so far and the
// order's type. An alert shows its message and keeps the form as it is, so the entry can be
// corrected.
void WorkOrderQuantification::submit() {
    const CertifyCheck check = certifyCheck(m_certify->text(), m_item.percentage, m_certifiedSum, m_woType);
    // There is no default case, so the compiler can warn when an outcome is added and not handled.
    switch (check.outcome) {
    case CertifyCheck::Alert:
        showMessageAlert(this, check.message);
        return;
    case CertifyCheck::Nothing:
        return;
    case CertifyCheck::Upload:
        wsworkorderpercentagecompletedsubmit();
        return;
    }
}

// Sends the entry with its files. Reach it through submit(), as it does not check the text itself.
void WorkOrderQuantification::wsworkorderpercentagecompletedsubmit() {
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(QStringLiteral("set-wo-quatification"));
    upload.fields = {{QStringLiteral("user_id"), userId()},
                     {QStringLiteral("trans_work_id"), m_itemId},
                     {QStringLiteral("certify_work"), m_certify->text()},
                     {QStringLiteral("remark"), m_remark->text()}};
    // The files share one field name, one part per path; with nothing picked, the upload carries
    // the text fields alone.
    for (const QString& path : std::as_const(m_picked))
        upload.files << UploadFile{QStringLiteral("upload_lab_image[]"), path};
    upload.header = UploadHeader::Authorization;
    upload.mediaType = UploadMediaType::Default;
    Api::ActOptions options;
    options.button = m_submit;
    options.call.only200 = true;
    options.busyOverlay = true;
    options.call.codeOptional = true;
    // NoPayload fits here because the handler uses nothing from the reply; success alone opens the
    // dialog.
    Api::actUpload<Api::NoPayload>(
        this, upload,
        [this](Api::NoPayload&&) {
            // Only CLOSE ends it, and it leaves the screen: the certified sum would be stale otherwise.
            showPlainDialog(this, QStringLiteral("Certify work submitted successfully."),
                            {{QStringLiteral("CLOSE"),
                              [self = QPointer(this)] {
                                  if (self)
                                      self->navigator()->remove(self);
                              }}},
                            {.closesOnOutsideTap = false});
        },
        options);
}
