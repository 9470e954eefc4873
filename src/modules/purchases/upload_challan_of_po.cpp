/*
 * Shows the challans already uploaded for an order and sends a new one, made of a file and a
 * remark. The constructor builds the page, and initState starts the first load, whose reply fills
 * m_challans and then resets the row model that drives the list. For an upload, showAttachment
 * keeps the attach area in step with m_file, submit checks the input and asks for confirmation,
 * and submitUploadChallan sends it. Callbacks that may run after the screen is gone, such as those
 * of the file picker and the dialogs, hold it through a QPointer.
 */
#include "modules/purchases/upload_challan_of_po.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/file_picker.h"
#include "core/multipart_upload.h"
#include "core/rules/report_rules.h"
#include "core/service_config.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/loading_box.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/navigation/api.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/file_tiles.h"
#include "ui/parts/status_marks.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"

// Builds the fixed parts once, while the attach column is left empty for showAttachment to fill.
// That call comes last and needs m_attach to exist; as m_file is still empty, it shows the add
// tile first.
UploadChallanofPo::UploadChallanofPo(const ProjectScope& scope, const QString& orderId, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_orderId(orderId)
    , m_frame(this, scope.projectName.toUpper()) {
    setObjectName(QStringLiteral("uploadChallanofPo"));
    m_frame.setHeading(QStringLiteral("UPLOAD CHALLAN"));

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* entry = new QWidget;
    auto* line = new QHBoxLayout(entry);
    line->setContentsMargins(16, 12, 16, 12);
    m_attach = new QVBoxLayout;
    line->addLayout(m_attach);
    line->addSpacing(20);
    auto* remarks = new QVBoxLayout;
    remarks->addWidget(new AppText(QStringLiteral("Remarks"), 15));
    m_remark = new QPlainTextEdit;
    m_remark->setObjectName(QStringLiteral("remarkField"));
    m_remark->setPlaceholderText(QStringLiteral("Add Challan Review/Comments"));
    m_remark->setAccessibleName(QStringLiteral("Remarks"));
    // Tab moves the focus to the next control instead of putting a tab character into the remark.
    m_remark->setTabChangesFocus(true);
    m_remark->setFixedHeight(120);
    m_remark->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #f5f5f5; border: 1px solid #9e9e9e; }"));
    remarks->addWidget(m_remark);
    line->addLayout(remarks, 1);
    column->addWidget(entry);
    column->addWidget(StatusMarks::divider(StatusMarks::grey));

    m_view = new CardListView;
    m_view->setObjectName(QStringLiteral("challanList"));
    m_view->setAccessibleName(QStringLiteral("Uploaded challans"));
    // The view asks for a row's widget by index, and challanItem looks the record up in
    // m_challans; the model itself is given only a row count.
    m_view->setFactory([this](int r, QWidget* parent) { return challanItem(r, parent); });
    m_view->setModel(&m_rows);
    // The stretch factor gives the list the height left over by the entry area above and the
    // button below.
    column->addWidget(m_view, 1);

    m_submit = FileTiles::barButton(QStringLiteral("submitButton"), QStringLiteral("SUBMIT"), [this] { submit(); });
    m_submit->setFixedHeight(50);
    column->addWidget(m_submit);
    m_frame.stack()->setContent(page);
    // A retry runs the same request as the first load, so both share one success and one failure
    // path.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &UploadChallanofPo::wsGetPoChallanOrderList);
    showAttachment();
}

void UploadChallanofPo::initState() {
    wsGetPoChallanOrderList();
}

// Asks for the challans of this order within the project and replaces the whole list with the
// reply. A failure goes to the state stack, whose retry signal leads back here.
void UploadChallanofPo::wsGetPoChallanOrderList() {
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), QString()},
                        {QStringLiteral("order_id"), m_orderId}};
    Api::fetch<ResponseGetPoChallanList>(
        QStringLiteral("get-po-challan"), fields, this,
        [this](ResponseGetPoChallanList&& r) {
            // The records must be stored before the model is reset, because rows built after the
            // reset read m_challans by index. In the opposite order they could show old records or
            // miss new ones.
            m_challans = r.challan_report_list;
            m_rows.reset(static_cast<int>(m_challans.size()));
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

// Rebuilds the attach column from m_file alone: an add tile when it is empty, otherwise a preview
// with a close mark. Any code that changes m_file has to call this afterwards, or the column shows
// the previous state.
void UploadChallanofPo::showAttachment() {
    clearLayout(m_attach);
    m_attach->addWidget(new AppText(QStringLiteral("Attach Challan"), 15));
    if (m_file.isEmpty()) {
        // The picker is given four extensions: pdf, jpg, jpeg and png.
        m_attach->addWidget(FileTiles::addTile(QStringLiteral("attachChallanTile"), 120, [this] {
            services().filePicker.pickFiles(
                this, {QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")},
                false, [self = QPointer(this)](const QStringList& files) {
                    // The answer can arrive after the screen is destroyed, which makes self null.
                    // An empty list means nothing was chosen, so the attachment stays as it was.
                    if (!self || files.isEmpty())
                        return;
                    self->m_file = files.first();
                    self->showAttachment();
                });
        }));
        return;
    }
    // The preview reads the chosen local file, since nothing has been uploaded yet; the rows of
    // the list use service addresses instead.
    QWidget* preview = FileTiles::localPreview(m_file, 100);
    QToolButton* close = FileTiles::closeMark(QStringLiteral("removeAttachment"),
                                              FileTiles::removeName(QFileInfo(m_file).fileName()), [this] {
                                                  m_file.clear();
                                                  showAttachment();
                                              });
    m_attach->addWidget(FileTiles::withCloseMark(preview, close));
}

// Builds the widget for one uploaded challan: the file tile on the left, the remark and date on
// the right, a divider below.
QWidget* UploadChallanofPo::challanItem(int row, QWidget* parent) {
    auto* item = new QWidget(parent);
    item->setObjectName(QStringLiteral("challanRow"));
    // The factory must return a widget for whatever index it gets, so an index outside m_challans
    // yields an empty item rather than a read past the end.
    if (row < 0 || row >= m_challans.size())
        return item;
    const auto& c = m_challans.at(row);
    const QString name = textOf(c.po_challan_report);
    // The record holds just a file name; the full address is put together from the media folder
    // and that name.
    const QUrl url = ServiceConfig::mediaUrl(QStringLiteral("images/chalan-report"), name);
    auto* outer = new QVBoxLayout(item);
    outer->setContentsMargins(16, 10, 16, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(FileTiles::serviceFileTile(this, QStringLiteral("challanFile"), name, url, 120));
    line->addSpacing(20);
    auto* lines = new QVBoxLayout;
    auto* heading = new QHBoxLayout;
    heading->addWidget(new AppText(QStringLiteral("Remarks"), 15));
    heading->addStretch(1);
    auto* date = new AppText(c.po_challan_cretated_at.toString(QStringLiteral("dd MMM yyyy")), 14);
    date->setObjectName(QStringLiteral("challanDate"));
    heading->addWidget(date);
    lines->addLayout(heading);
    auto* remark = new AppText(textOf(c.po_challan_remarks), 14, Qt::black);
    remark->setObjectName(QStringLiteral("challanRemark"));
    remark->setWordWrap(true);
    lines->addWidget(remark);
    lines->addStretch(1);
    line->addLayout(lines, 1);
    outer->addLayout(line);
    outer->addSpacing(10);
    outer->addWidget(StatusMarks::divider(StatusMarks::grey));
    return item;
}

// Nothing is sent from here directly. The file is tested first, then the remark, and the first one
// missing ends the attempt with its own message; when both are present, the upload waits for the
// user's confirmation.
void UploadChallanofPo::submit() {
    if (m_file.isEmpty()) {
        showCloseDialog(this, QString(), QStringLiteral("Please upload delivery challan file."));
        return;
    }
    if (m_remark->toPlainText().isEmpty()) {
        showCloseDialog(this, QString(), QStringLiteral("Please fill challan remark/comments field."));
        return;
    }
    showQuestionDialog(this, QStringLiteral("Upload Challan"),
                       QStringLiteral("Are you sure you want to submit this delivery challan?"),
                       [self = QPointer(this)] {
                           if (self)
                               self->submitUploadChallan();
                       });
}

// Reads m_file and the remark field when the confirmation arrives, not when the button was
// pressed. It repeats none of the checks in submit, so it should be reached only through there.
void UploadChallanofPo::submitUploadChallan() {
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(QStringLiteral("upload-po-challan"));
    upload.fields = {{QStringLiteral("user_id"), userId()},
                     {QStringLiteral("order_id"), m_orderId},
                     {QStringLiteral("report_remark"), m_remark->toPlainText()}};
    // Only the path is handed over, under the form name "chalanreport"; the text fields travel
    // beside it in the same request.
    upload.files = {{QStringLiteral("chalanreport"), m_file}};
    upload.header = UploadHeader::Authorization;
    upload.mediaType = UploadMediaType::Default;
    Api::ActOptions options;
    options.button = m_submit;
    options.call.only200 = true;
    options.busySign = LoadingBox::sign();
    options.call.codeOptional = true;
    // NoPayload means that nothing from the reply body is used; success alone brings up the
    // message. Its close action runs later, so it tests both that the screen still exists and that
    // it still has a navigator before popping.
    Api::actUpload<Api::NoPayload>(
        this, upload,
        [this](Api::NoPayload&&) {
            // Only "CLOSE" leaves the screen; a tap outside keeps it.
            showCloseDialog(
                this, QString(), QStringLiteral("Uploaded successfully"),
                [self = QPointer(this)] {
                    if (self && self->navigator())
                        self->navigator()->pop();
                },
                true);
        },
        options);
}
