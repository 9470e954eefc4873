/*
 * Requests a PDF preview of the report handed to the constructor, loads it into the embedded
 * viewer and, after a confirmation, uploads the report to have it generated. The preview reply
 * supplies the temporary file name, which is shared by three steps: building the PDF address,
 * removing the file once shown and filling the generation request. The generate button therefore
 * stays disabled until that reply has come. While generation is pending, a property on the page
 * refuses the back step, and each path that leaves the page open has to clear it again.
 */
#include "modules/dailyreports/preview_dpr_screen.h"

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/remove_temp_file.h"
#include "core/timing.h"
#include "modules/dailyreports/records/dpr_preview_html.h"
#include "ui/frame/app_bar.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/preview_parts.h"
#include "ui/widgets/embedded_pdf_view.h"
#include "ui/widgets/glyph.h"

// The long argument list is gathered into one DprReport by position, so the order of the braces
// must follow the order of that struct's members; several neighbours share a type, and a swap of
// slabId and slabNo would still compile.
PreviewDPRScreen::PreviewDPRScreen(const ProjectScope& scope, const QList<CustomType>& labourList,
                                   const QList<WorkProgress>& workProgressList, const QString& slabId,
                                   const QString& slabNo, const QString& dprDate, const QString& workType,
                                   const QList<Skill>& activityList, const QList<ContrctorList>& contractorList,
                                   const QStringList& pickedFiles, const QList<OrderDeliveredList>& goodsList,
                                   const QList<DprYesterdayActivity>& yesterdayList,
                                   const QList<DprYesterdayActivity>& todayPlanList, const QString& difficulties,
                                   const QString& reportId, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_report{labourList,     workProgressList, slabId,    slabNo,        dprDate,       workType,     activityList,
               contractorList, pickedFiles,      goodsList, yesterdayList, todayPlanList, difficulties, reportId}
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_pdf(new EmbeddedPdfView) {
    // Zooming sets a fixed level rather than stepping: this action goes to 2 and the zoom-out
    // action to 0, so pressing the same one twice changes nothing more.
    m_frame.bar()->addIconAction(QStringLiteral("zoomInButton"), Glyph::icon(Glyph::Kind::ZoomIn, Qt::white, 35), 35,
                                 tr("Zoom in"), [this] { m_pdf->setZoomLevel(2); });
    m_frame.bar()->addSpacing(30);
    m_frame.bar()->addIconAction(QStringLiteral("zoomOutButton"), Glyph::icon(Glyph::Kind::ZoomOut, Qt::white, 35), 35,
                                 tr("Zoom out"), [this] { m_pdf->setZoomLevel(0); });
    m_frame.bar()->addSpacing(50);
    m_frame.stack()->setContent(m_pdf);
    // A retry asks for a new preview instead of reloading the old address, so the stored file name
    // and address are replaced by those of the new reply.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &PreviewDPRScreen::wsdprpreview);
    // Runs when the viewer has finished with a document. On failure the viewer itself decides
    // whether a retry is offered, and the temporary file is not removed; on success the content is
    // shown first and the removal follows.
    connect(m_pdf, &EmbeddedPdfView::settled, this, [this](bool ok) {
        if (!ok) {
            m_frame.stack()->showDocumentFailed(m_pdf->canRetry());
            return;
        }
        m_frame.stack()->showContent();
        // The service made the file for this look only; it goes as soon as it has been shown.
        if (!m_temporaryFileName.trimmed().isEmpty())
            RemoveTempFile(services().network).removeRecentTempFile(m_temporaryFileName);
    });

    m_generate = new QPushButton(tr("GENERATE DPR"), this);
    m_generate->setObjectName(QStringLiteral("generateDprButton"));
    m_generate->setFixedHeight(40);
    m_generate->setFont(Theme::font(16, QFont::DemiBold));
    m_generate->setCursor(Qt::PointingHandCursor);
    m_generate->setAutoDefault(true);
    m_generate->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; }"
                                             "QPushButton:disabled { color: rgba(255,255,255,110); }"
                                             "QPushButton:focus { border: 2px solid #888; }"));
    // Until the preview has come there is no file to name.
    m_generate->setEnabled(false);
    connect(m_generate, &QPushButton::clicked, this, &PreviewDPRScreen::confirmGeneration);
    // The cast is unchecked: it relies on the page's layout being a QVBoxLayout by now, so the
    // button lands below what the layout already holds.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_generate);
}

void PreviewDPRScreen::initState() {
    wsdprpreview();
}

// Called at the start and again for each retry. A failed request shows both a message and the
// failed state, and leaves the button as it was, which is disabled if no preview has come yet.
void PreviewDPRScreen::wsdprpreview() {
    Api::ActOptions options;
    options.onProblem = [this](const Api::Problem& p) {
        showMessageAlert(this, Api::problemText(p));
        m_frame.stack()->showFailed();
    };
    Api::act<ResponseDprPreviewHtml>(
        this, QStringLiteral("dpr-preview-html"), dprPreviewFields(userId(), m_scope, m_report),
        [this](ResponseDprPreviewHtml&& r) {
            // The name is stored before the button is enabled, because wsSetdprpreview puts it
            // into the generation fields.
            m_temporaryFileName = r.fileName.value_or(QString());
            // A filePath of "files/tmp" and a fileName of "a.pdf" give "files/tmp/a.pdf"; a null
            // part counts as empty text, while the slash is added in either case.
            m_pdfAddress = r.filePath.value_or(QString()) + u'/' + r.fileName.value_or(QString());
            // Generation becomes possible with the reply itself, without waiting for the PDF to
            // load.
            m_generate->setEnabled(true);
            m_pdf->load(services().network, QUrl(m_pdfAddress));
        },
        options);
}

void PreviewDPRScreen::confirmGeneration() {
    PreviewParts::confirm(this, tr("Are you sure you want to generate D.P.R?"), tr("No"), tr("Yes"),
                          [this] { wsSetdprpreview(); });
}

void PreviewDPRScreen::wsSetdprpreview() {
    const Fields fields = dprGenerationFields(userId(), m_scope, m_report, m_temporaryFileName);
    // Leaving before the reply would keep the form open over a generated report.
    setProperty(Navigator::refusesBackProperty, true);
    Api::ActOptions options;
    // Hands the button to the request, which ties the two together while the upload runs.
    options.button = m_generate;
    options.onProblem = [this](const Api::Problem& p) {
        // The page stays open after a failure, so going back must be allowed again before the
        // message appears.
        setProperty(Navigator::refusesBackProperty, false);
        showMessageAlert(this, Api::problemText(p));
    };
    options.dialogDelayMs = Timing::scaled(Timing::dialogDelayMs);
    // On success the page is removed with generatedResult(), by which the opener can tell a
    // generated report from a plain return; the back lock needs no clearing then.
    const bool started = Api::actUpload<Api::NoPayload>(
        this, dprUpload(fields, m_report.pickedFiles),
        [this](Api::NoPayload&&) { navigator()->remove(this, generatedResult()); }, options);
    // If the upload did not start, no reply will come to lift the lock, so it is lifted here.
    if (!started)
        setProperty(Navigator::refusesBackProperty, false);
}
