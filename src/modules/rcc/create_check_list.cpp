/*
 * Edits one slab checklist and sends it as a multipart upload, either to be saved or to be
 * submitted. The document pointer decides the mode: null means a new checklist, and a list, even
 * an empty one, means an existing one. initState draws the rows of uploaded and picked files at
 * once and then fetches the items, which enables the two buttons. Answers and remarks are written
 * into m_list as the user changes them, so the widgets can be rebuilt from it, and
 * setSlabCheckList sends that list with the note and the picked files.
 */
#include "modules/rcc/create_check_list.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/file_picker.h"
#include "core/multipart_upload.h"
#include "core/rules/report_rules.h"
#include "core/service_config.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/layouts.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/file_tiles.h"
#include "ui/parts/status_marks.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"

namespace {
const QString kCheckDocumentFolder = QStringLiteral("images/slab-check-document");

// Builds one answer button, drawn from the state it is given; drawItems makes new ones after a
// click instead of restyling these. The chosen chip is black and so gets a grey focus line, since
// a black one would not show on it. The accessible name includes the item, because otherwise every
// row would offer the same "Yes" and "No".
QPushButton* chip(const QString& label, const QString& itemName, bool chosen) {
    auto* b = new BorderButton(label, nullptr,
                               BorderButton::Look{.fill = chosen ? Qt::black : Qt::white,
                                                  .ink = chosen ? Qt::white : Qt::black,
                                                  .radius = 4,
                                                  .padX = 4,
                                                  .focusLine = chosen ? QColor(0x9e, 0x9e, 0x9e) : QColor(Qt::black)});
    b->setObjectName(label == u"Yes" ? QStringLiteral("yesChip") : QStringLiteral("noChip"));
    b->setAccessibleName(TextFilter::shown(itemName + u' ' + label, false));
    b->setCheckable(true);
    b->setChecked(chosen);
    b->setFixedWidth(70);
    return b;
}

// Returns the scroll area and hands back, through row, the layout to draw into. That layout must
// be filled by the caller later and cleared before each redraw; the stretch beside it lies outside
// it and survives.
QScrollArea* tileRow(QVBoxLayout** row) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(170);
    auto* inner = new QWidget;
    auto* h = new QHBoxLayout(inner);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    // The row is drawn anew into this column, whose one entry is the row's line.
    auto* holder = new QVBoxLayout;
    h->addLayout(holder);
    h->addStretch(1);
    scroll->setWidget(inner);
    *row = holder;
    return scroll;
}
} // namespace

CheckListForm::CheckListForm(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                             const Text& checkListId, Documents documents, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_slabNo(slabNo)
    , m_slabId(slabId)
    , m_checkListId(checkListId)
    , m_documents(std::move(documents))
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    auto* form = new FormFrame;
    form->column()->setContentsMargins(40, 8, 40, 8);
    auto* title = new AppText(slabNo + QStringLiteral(" Checklist"), 18, Qt::black, Qt::AlignLeft, QFont::DemiBold);
    title->setObjectName(QStringLiteral("checklistTitle"));
    nameAfter(title->fullText(), NameFrom::Heading);
    form->addWidget(title);
    form->addWidget(StatusMarks::divider(StatusMarks::grey));
    auto* items = new QWidget;
    m_items = new QVBoxLayout(items);
    m_items->setContentsMargins(0, 0, 0, 0);
    form->addWidget(items);
    form->addWidget(StatusMarks::divider(StatusMarks::grey));

    auto* noteRow = new QWidget;
    auto* note = new QHBoxLayout(noteRow);
    note->setContentsMargins(0, 0, 0, 0);
    note->addWidget(new AppText(isNew() ? QStringLiteral("Add Note :   ") : QStringLiteral("Add Note :"), 16), 0,
                    Qt::AlignTop);
    m_note = new QPlainTextEdit;
    m_note->setObjectName(QStringLiteral("noteField"));
    m_note->setPlaceholderText(QStringLiteral("Add Note"));
    m_note->setAccessibleName(QStringLiteral("Add Note"));
    // Tab moves on to the next control instead of putting a tab character into the note.
    m_note->setTabChangesFocus(true);
    // Room for four lines of text plus 16 pixels: with a line spacing of 20 the field is 96 high.
    m_note->setFixedHeight(m_note->fontMetrics().lineSpacing() * 4 + 16);
    note->addWidget(m_note, 1);
    form->addWidget(noteRow);

    // A new checklist has no row of uploaded documents. m_documentRow then stays null, which
    // drawDocuments relies on to do nothing.
    if (!isNew())
        form->addWidget(tileRow(&m_documentRow));
    form->addWidget(StatusMarks::divider(StatusMarks::grey));
    form->addWidget(new AppText(QStringLiteral("Upload"), 16, Qt::black, Qt::AlignLeft, QFont::DemiBold));
    form->addWidget(tileRow(&m_uploadRow));

    // The handler reads m_save when it is clicked, by which time the assignment here has been
    // made. "0" is the status that the checklist screen reads as still editable.
    m_save = FileTiles::barButton(QStringLiteral("saveButton"), QStringLiteral("SAVE"),
                                  [this] { setSlabCheckList(QStringLiteral("0"), m_save); });
    // Submitting cannot be taken back, so the upload with status "1" starts only from the Yes
    // answer. The form may have closed while the question was up, hence the guarded pointer.
    m_submit = FileTiles::barButton(QStringLiteral("submitButton"), QStringLiteral("SUBMIT"), [this] {
        showConfirmAlert(
            this,
            QStringLiteral("Are You Sure? You want to Submit? ") + u'\n' +
                QStringLiteral("Once Submitted, it cannot be amended!"),
            [self = QPointer(this)] {
                if (self)
                    self->setSlabCheckList(QStringLiteral("1"), self->m_submit);
            },
            {}, QStringLiteral("No"), QStringLiteral("Yes"));
    });
    // Nothing is sent before the items have come.
    m_save->setEnabled(false);
    m_submit->setEnabled(false);
    form->addAction(m_save);
    form->addAction(m_submit);
    m_frame.stack()->setContent(form);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &CheckListForm::getSlabCheckList);
}

// The documents came with the constructor and the picked files are held here, so both rows can be
// drawn before the service has answered. Only the items and the note wait for the fetch.
void CheckListForm::initState() {
    drawDocuments();
    uploadDocImg();
    getSlabCheckList();
}

// Loads the items, for a new checklist as well as for an existing one. A new one is asked for with
// user "0" and an empty checklist id; an existing one with the real user and its id. A failure
// leaves the save and submit buttons as they were, and retry calls this again.
void CheckListForm::getSlabCheckList() {
    Api::fetch<SlabCheckListResponse>(
        QStringLiteral("project-slab-check-list"),
        {{QStringLiteral("user_id"), isNew() ? QStringLiteral("0") : userId()},
         {QStringLiteral("project_id"), m_scope.projectId},
         {QStringLiteral("towar_id"), m_scope.towarId},
         {QStringLiteral("slab_id"), m_slabId},
         {QStringLiteral("project_slab_check_id"), isNew() ? QString() : textOf(m_checkListId)}},
        this,
        [this](SlabCheckListResponse&& r) {
            m_list = r.slab_check_list;
            m_note->setPlainText(textOf(r.remark));
            // The id from the reply, not the one given to the constructor, is what
            // setSlabCheckList sends back.
            m_sentId = textOf(r.project_slab_check_id);
            drawItems();
            m_save->setEnabled(true);
            m_submit->setEnabled(true);
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

// Rebuilds all item rows from m_list, so whatever has to outlast a redraw must already be stored
// there. With no list the rows are just cleared.
void CheckListForm::drawItems() {
    clearLayout(m_items);
    if (!m_list)
        return;
    for (int i = 0; i < m_list->size(); ++i) {
        const SlabCheckList& item = m_list->at(i);
        const QString name = textOf(item.name);
        if (i > 0)
            m_items->addWidget(StatusMarks::divider(StatusMarks::grey));
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("checklistItem"));
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(0, 6, 0, 6);
        auto* upper = new QHBoxLayout;
        auto* label = new AppText(name, 16);
        label->setObjectName(QStringLiteral("itemName"));
        upper->addWidget(label, 1);
        // The stored flag is "1" for Yes and "2" for No. With any other flag neither chip matches
        // and both are drawn white, which is how an unanswered item looks.
        for (const QString& answer : {QStringLiteral("1"), QStringLiteral("2")}) {
            QPushButton* b =
                chip(answer == u"1" ? QStringLiteral("Yes") : QStringLiteral("No"), name, item.check_flag == answer);
            connect(b, &QPushButton::clicked, this, [this, i, answer] {
                if (!m_list || i >= m_list->size())
                    return;
                SlabCheckList& it = (*m_list)[i];
                it.check_flag = ReportRules::toggledCheckFlag(it.check_flag, answer);
                // The redraw replaces the chips, including the one just pressed, so it goes
                // through a helper that keeps the keyboard focus in the items.
                redrawKeepingFocus(m_items->parentWidget(), [this] { drawItems(); });
            });
            upper->addWidget(b);
        }
        column->addLayout(upper);
        auto* lower = new QHBoxLayout;
        lower->addWidget(new AppText(QStringLiteral("Remarks :"), 14));
        auto* remark = new QLineEdit(textOf(item.check_remark));
        remark->setObjectName(QStringLiteral("remarkField"));
        remark->setPlaceholderText(QStringLiteral("Enter Remark"));
        remark->setAccessibleName(TextFilter::shown(name + QStringLiteral(" Remarks"), false));
        // Each change goes straight into the list, because pressing a chip in any row rebuilds
        // every remark field from it. The signal is connected after the text has been set, so
        // drawing alone does not alter the stored remark.
        connect(remark, &QLineEdit::textChanged, this, [this, i](const QString& value) {
            if (m_list && i < m_list->size())
                (*m_list)[i].check_remark = value;
        });
        lower->addWidget(remark, 1);
        column->addLayout(lower);
        m_items->addWidget(row);
    }
}

void CheckListForm::drawDocuments() {
    // The row is missing on a new checklist, as is the list, and there is nothing to draw.
    if (!m_documentRow || !m_documents)
        return;
    clearLayout(m_documentRow);
    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    for (const SlabCheckDocument& d : std::as_const(*m_documents)) {
        const QString name = textOf(d.document_name);
        const QUrl url = ServiceConfig::mediaUrl(kCheckDocumentFolder, name);
        const bool pdf = ReportRules::isPdfName(name);
        QWidget* content = pdf ? FileTiles::pdfMark(80) : FileTiles::networkPicture(services().network, url, 80);
        QPushButton* tile = FileTiles::tile(QStringLiteral("documentTile"), name, 100, content, [this, name, url, pdf] {
            if (pdf)
                navigator()->push(new PdfViewer(name, url.toString(), false));
            else
                navigator()->push(new ImagePreviewViewer(name, url.toString()));
        });
        // The close button holds its own copy, because a successful delete removes the list entry
        // and rebuilds this row.
        const SlabCheckDocument document = d;
        auto* close = FileTiles::closeMark(QStringLiteral("deleteDocumentButton"), QStringLiteral("Delete document"),
                                           [this, document] { deleteDocs(document); });
        line->addWidget(FileTiles::withCloseMark(tile, close, name));
    }
    line->addStretch(1);
    m_documentRow->addLayout(line);
}

// Draws the add tile first and the picked files after it, in the order they were picked. Nothing
// is uploaded here, whatever the name suggests: the files are only listed and leave with the next
// save or submit.
void CheckListForm::uploadDocImg() {
    clearLayout(m_uploadRow);
    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    line->addWidget(FileTiles::addTile(QStringLiteral("addFileTile"), 100, [this] { pick(); }));
    for (int i = 0; i < m_picked.size(); ++i) {
        const QString path = m_picked[i];
        const QString name = QFileInfo(path).fileName();
        QWidget* body = nullptr;
        if (ReportRules::isPdfName(path)) {
            // A picked file is opened from its path on this device, while uploaded documents are
            // opened by their service address.
            body = FileTiles::tile(QStringLiteral("pickedPdfTile"), name, 100, FileTiles::pdfMark(90),
                                   [this, name, path] { navigator()->push(new PdfViewer(name, path, true, path)); });
        } else {
            body = FileTiles::localPreview(path, 100);
            body->setObjectName(QStringLiteral("pickedFile"));
            body->setAccessibleName(TextFilter::named(name, QStringLiteral("Check")));
        }
        // The button knows its file by position, and removing one shifts those after it: with
        // three files, removing 0 turns 1 and 2 into 0 and 1. The row is therefore rebuilt at
        // once, which gives the buttons fresh positions.
        auto* close = FileTiles::closeMark(QStringLiteral("removeFileButton"), FileTiles::removeName(name), [this, i] {
            if (i < m_picked.size())
                m_picked.removeAt(i);
            uploadDocImg();
        });
        line->addWidget(FileTiles::withCloseMark(body, close));
    }
    line->addStretch(1);
    m_uploadRow->addLayout(line);
}

// Adds one file per call and keeps the earlier ones, so several files are gathered by picking
// again. The same file picked twice is listed and sent twice. An empty selection changes nothing.
void CheckListForm::pick() {
    services().filePicker.pickFiles(
        this, {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("pdf")}, false,
        [self = QPointer(this)](const QStringList& files) {
            if (!self || files.isEmpty())
                return;
            self->m_picked << files.first();
            self->uploadDocImg();
        });
}

// An uploaded document is gone on the service at once, so it is asked first.
void CheckListForm::deleteDocs(const SlabCheckDocument& document) {
    showConfirmAlert(this, QStringLiteral("Are you sure you want to delete this document?"),
                     [self = QPointer(this), document] {
                         if (!self)
                             return;
                         // The tile stays until the service has confirmed the delete; only the
                         // success handler touches the list. Time passes at the question and again
                         // during the call, so the form is tested for in both handlers.
                         Api::act<Api::NoPayload>(self, QStringLiteral("slab-check-document-delect"),
                                                  {{QStringLiteral("user_id"), self->userId()},
                                                   {QStringLiteral("document_id"), textOf(document.document_id)}},
                                                  [self, document](Api::NoPayload&&) {
                                                      if (!self || !self->m_documents)
                                                          return;
                                                      // This is a reference to the shared list, not a
                                                      // copy. When the form was opened from the checklist
                                                      // screen, the document disappears from that screen's
                                                      // list too.
                                                      QList<SlabCheckDocument>& list = *self->m_documents;
                                                      for (qsizetype i = 0; i < list.size(); ++i) {
                                                          // The entry is looked up again by id and name, since
                                                          // its position may have changed after the button was
                                                          // drawn. Only the first match is removed; without a
                                                          // match the list stays as it is and the row is
                                                          // simply redrawn.
                                                          if (list[i].document_id == document.document_id &&
                                                              list[i].document_name == document.document_name) {
                                                              list.removeAt(i);
                                                              break;
                                                          }
                                                      }
                                                      self->drawDocuments();
                                                  });
                     });
}

// Sends the whole form in one request, with saveStatus as the only difference between saving and
// submitting. The real user id is sent here even for a new checklist, which was fetched with "0".
// All items go as one JSON text, or as the text "null" if there is no list.
void CheckListForm::setSlabCheckList(const QString& saveStatus, QPushButton* button) {
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(QStringLiteral("project-slab-check"));
    upload.fields = {{QStringLiteral("save_status"), saveStatus},
                     {QStringLiteral("remark"), m_note->toPlainText()},
                     {QStringLiteral("slab_id"), m_slabId},
                     {QStringLiteral("towar_id"), m_scope.towarId},
                     {QStringLiteral("user_id"), userId()},
                     {QStringLiteral("slab_check_list"), m_list ? toJson(*m_list) : QStringLiteral("null")},
                     {QStringLiteral("project_id"), m_scope.projectId},
                     {QStringLiteral("project_slab_check_id"), m_sentId}};
    // Only the files picked in this form are attached, all under the same field name. Documents
    // uploaded earlier are not sent again.
    for (const QString& path : std::as_const(m_picked))
        upload.files.append({QStringLiteral("slab_check_document[]"), path});
    upload.header = UploadHeader::Authorization;
    upload.mediaType = UploadMediaType::Extension;
    Api::ActOptions options;
    options.button = button;
    options.call.only200 = true;
    options.call.codeOptional = true;
    Api::actUpload<Api::NoPayload>(
        this, upload,
        [this, saveStatus](Api::NoPayload&&) {
            // The text depends on the status that was sent. The form stays open behind the message
            // and is removed when Okay is pressed.
            showPlainDialog(this, ReportRules::checklistDoneText(saveStatus),
                            {{QStringLiteral("Okay"),
                              [self = QPointer(this)] {
                                  if (self)
                                      self->navigator()->remove(self);
                              }}},
                            {.buttonWidth = 250});
        },
        options);
}

// A null list is replaced by an empty one, since the base class would take null for a new
// checklist: it would leave out the document row and fetch without the checklist id.
// CheckListScreen::edit can pass null when it holds no documents for the index.
CreateCheckList::CreateCheckList(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                                 const Text& projectSlabCheckId, Documents documents, QWidget* parent)
    : CheckListForm(scope, slabNo, slabId, projectSlabCheckId,
                    documents ? std::move(documents) : std::make_shared<QList<SlabCheckDocument>>(), parent) {
    setObjectName(QStringLiteral("createCheckList"));
}

// The null document list is what makes the base class treat the checklist as new; the empty id
// goes with it.
CreateNewCheckList::CreateNewCheckList(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                                       QWidget* parent)
    : CheckListForm(scope, slabNo, slabId, Text(), nullptr, parent) {
    setObjectName(QStringLiteral("createNewCheckList"));
}
