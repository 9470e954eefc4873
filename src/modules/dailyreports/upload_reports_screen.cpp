/*
 * Lets the user send a lab report file with a remark for a slab and lists the reports already
 * there. initState starts the first fetch, whose reply fills m_reports, from which the list builds
 * its rows by index. pickFile stores a path in m_pickedFile, drawTile shows it, and
 * setuploadReport sends it with the remark. After a successful upload the form is emptied and the
 * list fetched again, so the list comes from the service and not from a local guess.
 */
#include "modules/dailyreports/upload_reports_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/date_format.h"
#include "core/file_picker.h"
#include "core/multipart_upload.h"
#include "core/service_config.h"
#include "modules/dailyreports/excavation/excavation_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/tap_card.h"

namespace {
const QString kReportList = QStringLiteral("get-lab-slab-report");
const QString kUpload = QStringLiteral("set-lab-slab-report");
// Holds the 106 pixel tile and the 8 pixel margins above and below it: 106 + 16 = 122, with 2 to
// spare.
constexpr int kReportRowHeight = 124;

QUrl labReportUrl(const QString& fileName) {
    return ServiceConfig::mediaUrl(QStringLiteral("images/lab-report"), fileName);
}

// Scales to fit a square and keeps the proportions, so 400 by 200 at size 100 becomes 100 by 50. A
// null pixmap is returned as it is, since there is nothing to scale.
QPixmap fitted(const QPixmap& pm, int size) {
    return pm.isNull() ? pm : pm.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

UploadReportsScreen::UploadReportsScreen(const ProjectScope& scope, const QString& slabId, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_slabId(slabId)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_tile(new QPushButton)
    , m_remark(new QPlainTextEdit)
    , m_list(new FlowView)
    , m_submit(new QPushButton(tr("Submit"))) {
    m_frame.setHeading(tr("UPLOAD REPORTS"));

    auto* upload = new QWidget;
    auto* row = new QHBoxLayout(upload);
    row->setContentsMargins(16, 8, 16, 8);
    m_tile->setObjectName(QStringLiteral("reportFileTile"));
    m_tile->setAccessibleName(tr("Pick report file"));
    m_tile->setFixedSize(110, 110);
    m_tile->setIconSize({100, 100});
    m_tile->setFlat(true);
    m_tile->setAutoDefault(true);
    m_tile->setCursor(Qt::PointingHandCursor);
    m_tile->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #9e9e9e; background: white; }"
                                         "QPushButton:focus { border: 2px solid black; }"));
    connect(m_tile, &QPushButton::clicked, this, &UploadReportsScreen::pickFile);
    row->addWidget(m_tile, 0, Qt::AlignTop);
    row->addSpacing(12);
    auto* label = new QLabel(tr("Remarks : "));
    label->setFont(Theme::font(16));
    label->setBuddy(m_remark);
    row->addWidget(label, 0, Qt::AlignTop);
    m_remark->setObjectName(QStringLiteral("reportRemarkField"));
    m_remark->setPlaceholderText(tr("Add Report Review/Comments"));
    m_remark->setAccessibleName(tr("Remarks"));
    // Tab moves on to the next control instead of typing a tab character into the remark.
    m_remark->setTabChangesFocus(true);
    // Room for about six lines plus 12 pixels: a line spacing of 17 gives 17 * 6 + 12 = 114.
    m_remark->setFixedHeight(m_remark->fontMetrics().lineSpacing() * 6 + 12);
    m_remark->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid black; border-radius: 4px; }"));
    row->addWidget(m_remark, 1);
    m_frame.addAboveBody(upload);

    m_list->setObjectName(QStringLiteral("labReports"));
    FlowGeometry geometry;
    geometry.fillWidth = true;
    geometry.spacing = 0;
    geometry.cell = {0, kReportRowHeight};
    m_list->setGeometrySpec(geometry);
    // The factory looks the report up by index when a row is built, so m_reports and the list's
    // count must agree.
    m_list->setFactory([this](int index, QWidget* parent) { return reportRow(index, parent); });
    m_frame.stack()->setContent(m_list);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &UploadReportsScreen::fetchAllSlabReport);

    m_submit->setObjectName(QStringLiteral("submitButton"));
    m_submit->setFont(Theme::font(17, QFont::DemiBold));
    m_submit->setMinimumHeight(50);
    m_submit->setAutoDefault(true);
    m_submit->setCursor(Qt::PointingHandCursor);
    m_submit->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; }"
                                           "QPushButton:disabled { background: #666; }"
                                           "QPushButton:focus { border: 2px solid #888; }"));
    connect(m_submit, &QPushButton::clicked, this, &UploadReportsScreen::setuploadReport);
    // The cast is unchecked and relies on the screen's layout being a QVBoxLayout. Added last, the
    // button sits below what the layout already holds.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_submit);
    drawTile();
}

void UploadReportsScreen::initState() {
    fetchAllSlabReport();
}

void UploadReportsScreen::fetchAllSlabReport() {
    Api::fetch<GetAllSlabReportResponse>(
        kReportList,
        {{QStringLiteral("user_id"), userId()},
         {QStringLiteral("project_id"), m_scope.projectId},
         {QStringLiteral("slab_id"), m_slabId}},
        this,
        [this](GetAllSlabReportResponse&& r) {
            // The reports are stored before the count is set, because the rows built for that
            // count read them from m_reports. The previous list is replaced, not added to.
            m_reports = std::move(r.lab_report_list);
            m_list->setCount(static_cast<int>(m_reports.size()));
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

void UploadReportsScreen::pickFile() {
    services().filePicker.pickFiles(
        this, {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("pdf")}, false,
        [self = QPointer(this)](const QStringList& files) {
            // The QPointer covers a screen that is destroyed while the picker is open. An empty
            // result leaves the earlier pick in place.
            if (!self || files.isEmpty())
                return;
            self->m_pickedFile = files.first();
            self->drawTile();
        });
}

// Redraws the tile from m_pickedFile alone, so call it after every change to that path. It shows
// the stock image with no pick, the PDF mark for a PDF name, and otherwise the picture itself.
void UploadReportsScreen::drawTile() {
    QPixmap pm;
    if (m_pickedFile.isEmpty())
        pm.load(QStringLiteral(":/images/projectmanagement/img5.png"));
    else if (isPdfName(m_pickedFile))
        pm.load(QStringLiteral(":/images/projectmanagement/pdf.png"));
    else
        pm.load(m_pickedFile);
    m_tile->setIcon(QIcon(fitted(pm, 100)));
    m_tile->setAccessibleDescription(m_pickedFile.isEmpty()    ? tr("No file picked")
                                     : isPdfName(m_pickedFile) ? tr("PDF document")
                                                               : tr("Picture"));
}

void UploadReportsScreen::setuploadReport() {
    // A file is required, while the remark may be empty and is sent as typed.
    if (m_pickedFile.isEmpty()) {
        showPlainDialog(this, tr("Please upload report file."), {{tr("Okay"), {}}});
        return;
    }
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(kUpload);
    upload.fields = {{QStringLiteral("user_id"), userId()},
                     {QStringLiteral("slab_id"), m_slabId},
                     {QStringLiteral("report_remark"), m_remark->toPlainText()}};
    // The file goes under the field name "labreport", separate from the text fields above. What is
    // held here is the path, so the file must still exist when it is read.
    upload.files << UploadFile{QStringLiteral("labreport"), m_pickedFile};
    upload.header = UploadHeader::ContentType;
    upload.mediaType = UploadMediaType::Default;
    Api::ActOptions options;
    options.button = m_submit;
    options.call.only200 = true;
    Api::actUpload<Api::NoPayload>(
        this, upload,
        [this](Api::NoPayload&&) {
            // The pick and the remark are cleared here and not before sending, so an upload that
            // does not reach this handler keeps both for another try. The path is cleared before
            // drawTile, which reads it.
            m_pickedFile.clear();
            m_remark->clear();
            drawTile();
            fetchAllSlabReport();
            showPlainDialog(this, tr("Uploaded Report Successfully."), {{tr("Okay"), {}}});
        },
        options);
}

QWidget* UploadReportsScreen::reportRow(int index, QWidget* parent) {
    // An index outside the current reports gives no widget, which also guards the lookup below.
    if (index < 0 || index >= m_reports.size())
        return nullptr;
    const LabReportList& report = m_reports[index];
    const QString name = report.lab_testing_report.value_or(QString());
    const QUrl url = labReportUrl(name);
    // The file name decides both the thumbnail and the viewer opened on a tap; the content is not
    // looked at.
    const bool pdf = isPdfName(name);
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("labReportRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 8, 16, 8);
    auto* tile = new TapCard;
    tile->setObjectName(QStringLiteral("labReportTile"));
    tile->setAccessibleName(name);
    tile->setFixedSize(106, 106);
    auto* tileColumn = new QVBoxLayout(tile);
    // Three pixels on either side of the 100 pixel picture make up the tile's 106.
    tileColumn->setContentsMargins(3, 3, 3, 3);
    if (pdf) {
        auto* mark = new QLabel;
        mark->setPixmap(fitted(QPixmap(QStringLiteral(":/images/projectmanagement/pdf.png")), 100));
        mark->setAlignment(Qt::AlignCenter);
        tileColumn->addWidget(mark);
    } else {
        auto* picture = new NetworkImage;
        picture->setFit(NetworkImage::Fit::Cover);
        picture->setFixedSize(100, 100);
        // Lets taps fall through the picture to the card beneath, which is what opens the viewer.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->load(services().network, url);
        tileColumn->addWidget(picture);
    }
    // Captures copies of the name, address and kind, not the report reference: a later fetch
    // replaces m_reports and would leave such a reference dangling.
    connect(tile, &TapCard::tapped, this, [this, name, url, pdf] {
        if (pdf)
            navigator()->push(new PdfViewer(name, url.toString(), false));
        else
            navigator()->push(new ImagePreviewViewer(name, url.toString()));
    });
    layout->addWidget(tile);
    layout->addSpacing(12);
    layout->addWidget(new AppText(tr("Remarks : "), 16), 0, Qt::AlignTop);
    auto* remark = new AppText(report.lab_testing_remarks.value_or(QString()), 16);
    remark->setObjectName(QStringLiteral("labReportRemark"));
    layout->addWidget(remark, 1, Qt::AlignTop);
    // A report without a creation time is shown with today's date.
    const QDate day =
        report.lab_testing_report_created_at ? report.lab_testing_report_created_at->date() : QDate::currentDate();
    auto* date = new AppText(DateFormat::format(day, QStringLiteral("dd MMM yyyy")), 15);
    date->setObjectName(QStringLiteral("labReportDate"));
    layout->addWidget(date, 0, Qt::AlignTop);
    return row;
}
