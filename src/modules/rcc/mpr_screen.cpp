/*
 * Lists a tower's monthly progress reports under a form that uploads a new one. The form's state
 * is the path in m_file and the text in m_review; addMPR draws the attach tile from that path, and
 * submit checks both before setMprReport sends them. A successful upload empties the form and
 * fetches the list again. Each fetched list replaces m_reports, from which displayMPR builds the
 * rows.
 */
#include "modules/rcc/mpr_screen.h"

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
#include "modules/rcc/issue_row.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/navigation/api.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/status_marks.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"

namespace {
const QString kEmptyReview = QStringLiteral("(Monthly Progress Report Review/ Comments Cannot Be Empty)");
} // namespace

MprScreen::MprScreen(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("mprScreen"));
    m_frame.setHeading(QStringLiteral("MONTHLY PROGRESS REPORT"));

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The row is as high as its tile, its caption and its four-line field need: it never scrolls.
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("reviewRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 16, 16, 16);
    m_attach = new QVBoxLayout;
    m_attach->setSpacing(4);
    line->addLayout(m_attach);
    line->addSpacing(20);
    line->addWidget(new AppText(QStringLiteral("Remarks : "), 16), 0, Qt::AlignTop);
    auto* field = new QVBoxLayout;
    field->setSpacing(4);
    m_review = new QPlainTextEdit;
    m_review->setObjectName(QStringLiteral("reviewField"));
    m_review->setPlaceholderText(QStringLiteral("Add Monthly Progress Report Review/ Comments"));
    m_review->setAccessibleName(QStringLiteral("Remarks"));
    m_review->setTabChangesFocus(true);
    // Four lines of text plus 16 pixels: at a line spacing of 18 the field is 88 high.
    m_review->setFixedHeight(m_review->fontMetrics().lineSpacing() * 4 + 16);
    field->addWidget(m_review);
    m_reviewError = new AppText(QString(), 13, QColor(0xc6, 0x28, 0x28));
    m_reviewError->setObjectName(QStringLiteral("reviewRowError"));
    m_reviewError->hide();
    field->addWidget(m_reviewError);
    field->addStretch(1);
    line->addLayout(field, 1);
    column->addWidget(row);
    column->addWidget(StatusMarks::divider(Qt::black));

    m_view = new CardListView;
    m_view->setObjectName(QStringLiteral("mprList"));
    m_view->setAccessibleName(QStringLiteral("Monthly progress reports"));
    m_view->setFactory([this](int r, QWidget* parent) { return displayMPR(r, parent); });
    // m_rows is given just the number of rows; the factory above reads the reports themselves from
    // m_reports.
    m_view->setModel(&m_rows);
    column->addWidget(m_view, 1);

    m_submit = FileTiles::barButton(QStringLiteral("submitButton"), QStringLiteral("Submit"), [this] { submit(); });
    column->addWidget(m_submit);
    m_frame.stack()->setContent(page);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &MprScreen::fetchGetAllMPRlist);
}

// The attach column is still empty after the constructor, so addMPR puts the first tile in before
// the list is asked for.
void MprScreen::initState() {
    addMPR();
    fetchGetAllMPRlist();
}

void MprScreen::fetchGetAllMPRlist() {
    Api::fetch<GetProjectMprListResponse>(
        QStringLiteral("project-monthly-repot-list"), scopeFields(m_scope), this,
        [this](GetProjectMprListResponse&& r) {
            // The reports are stored before the count is reset, since displayMPR reads m_reports
            // by row number; the other way round a row could be built from the old list.
            m_reports = r.monthly_report;
            m_rows.reset(static_cast<int>(m_reports.size()));
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

// Builds the attach column anew from m_file, so it must run after a change of that path. With no
// file it shows the stock picture and "Attach Report"; with one it shows the preview and the bare
// file name, such as "june.pdf" for "/home/reports/june.pdf".
void MprScreen::addMPR() {
    clearLayout(m_attach);
    // Stays null for a file whose name is neither a PDF's nor a picture's; the tile then carries
    // the name without a preview.
    QWidget* content = nullptr;
    if (m_file.isEmpty())
        content = FileTiles::assetPicture(QStringLiteral(":/images/projectmanagement/img5.png"), 110);
    else if (ReportRules::isPdfName(m_file) || ReportRules::isPictureName(m_file))
        content = FileTiles::localPreview(m_file, 110);
    const QString name = m_file.isEmpty() ? QStringLiteral("Attach Report") : QFileInfo(m_file).fileName();
    m_attach->addWidget(FileTiles::tile(QStringLiteral("attachReportTile"), name, 120, content, [this] {
        // An attached file stays until it has been uploaded.
        if (!m_file.isEmpty())
            return;
        services().filePicker.pickFiles(
            this, {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("pdf")}, false,
            [self = QPointer(this)](const QStringList& files) {
                // An empty list means nothing was chosen, and the tile stays as it is. The pointer
                // covers a screen deleted while the picker was open.
                if (!self || files.isEmpty())
                    return;
                self->m_file = files.first();
                self->addMPR();
            });
    }));
    auto* caption = new AppText(QStringLiteral("Attach Report"), 14, Qt::black, Qt::AlignHCenter);
    caption->setObjectName(QStringLiteral("attachReportCaption"));
    m_attach->addWidget(caption);
    m_attach->addStretch(1);
}

// Builds the card of one report. A row outside the list, such as row 3 of 3 reports, yields an
// empty card instead of an out-of-range read.
QWidget* MprScreen::displayMPR(int row, QWidget* parent) {
    auto* card = new QWidget(parent);
    card->setObjectName(QStringLiteral("mprRow"));
    if (row < 0 || row >= m_reports.size())
        return card;
    const MonthlyReport& report = m_reports[row];
    const QString name = textOf(report.slab_mon_document);
    const QUrl url = issueFileUrl(report.image_path, name);
    auto* outer = new QVBoxLayout(card);
    outer->setContentsMargins(16, 10, 16, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(FileTiles::serviceFileTile(this, QStringLiteral("mprFile"), name, url, 120));
    line->addSpacing(20);
    auto* lines = new QVBoxLayout;
    lines->addWidget(FileTiles::labelLine(QStringLiteral("Remarks : "), textOf(report.slab_mon_description), 90));
    lines->addWidget(FileTiles::labelLine(QStringLiteral("Date : "), textOf(report.created_on), 90));
    lines->addStretch(1);
    line->addLayout(lines, 1);
    outer->addLayout(line);
    outer->addSpacing(10);
    outer->addWidget(StatusMarks::divider(StatusMarks::grey));
    return card;
}

// Checks the review first and the file second and stops at the first one lacking, so a press shows
// at most one of the two messages. The old error is hidden before the checks, so it does not
// outlast a corrected review.
void MprScreen::submit() {
    m_reviewError->hide();
    if (m_review->toPlainText().isEmpty()) {
        m_reviewError->setFullText(kEmptyReview);
        m_reviewError->show();
        return;
    }
    if (m_file.isEmpty()) {
        showPlainDialog(this, QStringLiteral("Please attach Report."), {{QStringLiteral("Okay"), {}}});
        return;
    }
    setMprReport();
}

// Sends the review and the file in one multipart request with the ids of tower, user and project.
// The form is cleared only in the success handler, so a failed upload leaves text and file in
// place for another Submit.
void MprScreen::setMprReport() {
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(QStringLiteral("project-monthly-set-report"));
    upload.fields = {{QStringLiteral("towar_id"), m_scope.towarId},
                     {QStringLiteral("user_id"), userId()},
                     {QStringLiteral("project_id"), m_scope.projectId},
                     {QStringLiteral("monthly_description"), m_review->toPlainText()}};
    upload.files = {{QStringLiteral("slab_month_document"), m_file}};
    upload.header = UploadHeader::Authorization;
    upload.mediaType = UploadMediaType::Extension;
    Api::ActOptions options;
    options.button = m_submit;
    options.call.only200 = true;
    options.call.codeOptional = true;
    Api::actUpload<Api::NoPayload>(
        this, upload,
        [this](Api::NoPayload&&) {
            // Cleared at once: a second Submit must not send the same file again.
            m_file.clear();
            m_review->clear();
            // Relies on m_file being cleared above: the rebuilt tile shows the stock picture and
            // accepts a new pick.
            addMPR();
            // The new report is not added to m_reports here; it appears once the service returns
            // it in the list.
            fetchGetAllMPRlist();
            showPlainDialog(this, QStringLiteral("Monthly Progress Report Uploaded Successfully."),
                            {{QStringLiteral("Okay"), {}}});
        },
        options);
}
