/*
 * Shows the rendered work order in a PDF view and sends the request once the user has agreed. The
 * preview answer stores the rendered file's name in m_temporaryFileName, and the submit later
 * hands that name to submitFields, so the name is empty if the preview has not answered or its
 * address was refused. Operations, fields and options come from Setup, which lets one screen serve
 * different requests. A successful submit ends in WorkOrderFlow::finishRequest, which closes this
 * screen and lets the steps below it close in turn.
 */
#include "modules/workorders/work_order_preview.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/multipart_upload.h"
#include "core/remove_temp_file.h"
#include "core/service_config.h"
#include "modules/workorders/records/workorderpreview.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/busy_overlay.h"
#include "ui/frame/loading_box.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/preview_parts.h"
#include "ui/widgets/embedded_pdf_view.h"
#include "ui/widgets/glyph.h"

namespace {
// filePath + "/" + fileName, the name percent-encoded; none unless the address is http or https.
QUrl previewAddress(const QString& filePath, const QString& fileName) {
    // toPercentEncoding also encodes slashes, so the name stays one path segment: "plan 1/a.pdf"
    // becomes "plan%201%2Fa.pdf". An empty filePath gives an address without a scheme, which the
    // test below turns into an invalid QUrl.
    QUrl url(filePath + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(fileName)));
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") ? url : QUrl();
}
} // namespace

WorkOrderPreview::WorkOrderPreview(const ProjectScope& scope, Setup setup, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_setup(std::move(setup))
    , m_frame(this, AppBar::projectTitle(scope.projectName, QString()))
    , m_pdf(new EmbeddedPdfView) {
    // Each zoom button sets a fixed level rather than stepping from the current one, so a second
    // press passes the same value again.
    m_frame.bar()->addIconAction(QStringLiteral("zoomInButton"), Glyph::icon(Glyph::Kind::ZoomIn, Qt::white, 35), 35,
                                 tr("Zoom in"), [this] { m_pdf->setZoomLevel(2); });
    m_frame.bar()->addSpacing(30);
    m_frame.bar()->addIconAction(QStringLiteral("zoomOutButton"), Glyph::icon(Glyph::Kind::ZoomOut, Qt::white, 35), 35,
                                 tr("Zoom out"), [this] { m_pdf->setZoomLevel(0); });
    m_frame.bar()->addSpacing(50);
    m_frame.stack()->setContent(m_pdf);
    // The removal waits for the loaded signal because the view still has to fetch the file from
    // its address until then.
    if (m_setup.removesTemporaryFile)
        connect(m_pdf, &EmbeddedPdfView::loaded, this, [this] {
            // The service made the file for this look only.
            if (!m_temporaryFileName.trimmed().isEmpty())
                RemoveTempFile(services().network).removeRecentTempFile(m_temporaryFileName);
        });

    m_request = new QPushButton(tr("REQUEST WORK ORDER"), this);
    m_request->setObjectName(QStringLiteral("requestWorkOrderButton"));
    m_request->setFixedHeight(m_setup.barHeight);
    m_request->setFont(Theme::font(16, QFont::DemiBold));
    m_request->setCursor(Qt::PointingHandCursor);
    // Lets Return and Enter press the button while it has the focus, even though this screen is
    // not a dialog.
    m_request->setAutoDefault(true);
    m_request->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; }"
                                            "QPushButton:disabled { color: rgba(255,255,255,110); }"
                                            "QPushButton:focus { border: 2px solid #888; }"));
    connect(m_request, &QPushButton::clicked, this, &WorkOrderPreview::confirm);
    // The cast is unchecked, so the screen must already have a QVBoxLayout at this point. Adding
    // at the end puts the bar below what the layout holds.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_request);
}

void WorkOrderPreview::initState() {
    wsworkorderpreview();
}

// Any failure leaves the spinner; the request bar works without the preview.
void WorkOrderPreview::wsworkorderpreview() {
    Api::fetch<ResponseWorkorderpreview>(
        m_setup.previewOperation, m_setup.previewFields(userId()), this, [this](ResponseWorkorderpreview&& r) {
            const QUrl address = previewAddress(r.filePath.value_or(QString()), r.fileName.value_or(QString()));
            if (!address.isValid())
                return;
            // Set before load, because the loaded handler reads it.
            m_temporaryFileName = r.fileName.value_or(QString());
            m_pdf->load(services().network, address);
            m_frame.stack()->showContent();
        });
}

void WorkOrderPreview::confirm() {
    PreviewParts::confirm(this, tr("Are you sure you want to request this work order?"), tr("NO"), tr("YES"),
                          [this] { wsworkordersubmit(); });
}

void WorkOrderPreview::wsworkordersubmit() {
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(m_setup.submitOperation);
    // The fields are built at the moment of submitting, so they carry the temporary name as it
    // stands then.
    upload.fields = m_setup.submitFields(userId(), m_temporaryFileName);
    // All files share one bracketed field name, and an empty list sends the fields alone. as_const
    // keeps the loop from detaching the list.
    for (const PickedFile& f : std::as_const(m_setup.files))
        upload.files << UploadFile{QStringLiteral("upload_note_image[]"), f.path};
    upload.header = UploadHeader::Authorization;
    upload.mediaType = UploadMediaType::Default;
    Api::ActOptions options;
    options.button = m_request;
    options.call.only200 = true;
    options.busySign = m_setup.loadingBox ? LoadingBox::sign() : BusyOverlay::sign();
    Api::actUpload<Api::NoPayload>(
        this, upload,
        [this](Api::NoPayload&&) {
            // After the busy sign has gone.
            QTimer::singleShot(0, this, [this] {
                // An outside tap must not close this dialog, since the CLOSE action is what ends
                // the request.
                showPlainDialog(this, tr("Request submitted successfully."),
                                {{tr("CLOSE"),
                                  [self = QPointer(this)] {
                                      // The screen may be gone by the time CLOSE is pressed, hence
                                      // the guarded pointer.
                                      if (self)
                                          WorkOrderFlow::finishRequest(self);
                                  }}},
                                {.closesOnOutsideTap = false, .buttonWidth = 150});
            });
        },
        options);
}
