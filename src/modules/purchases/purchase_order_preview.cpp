/*
 * Asks the service to draw a purchase order as a PDF, shows it, and submits the same order once
 * the user confirms. initState requests the preview, whose reply sets m_temporaryFileName and
 * m_pdfUrl; showDocument loads that address, and the view's settled signal enables the submit
 * button. From there confirmSubmit leads to submitPurchaseOrder and, after the success message, to
 * RequestPurchaseOrderNavigate. Both requests take their common fields from requestFields, so the
 * submitted order matches the one previewed.
 */
#include "modules/purchases/purchase_order_preview.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/app_services.h"
#include "core/multipart_upload.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/remove_temp_file.h"
#include "core/service_config.h"
#include "modules/purchases/records/get_purchase_order_preview.h"
#include "ui/frame/app_bar.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/embedded_pdf_view.h"
#include "ui/widgets/glyph.h"

PurchaseOrderPreview::PurchaseOrderPreview(const ProjectScope& scope, const QString& bookingDetailsJson,
                                           const QString& remarks, double total,
                                           const QList<get_purchase_order_default_request::SlabDetail>& chosenSlabs,
                                           const QStringList& pickedDocuments, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_bookingDetailsJson(bookingDetailsJson)
    , m_remarks(remarks)
    , m_total(total)
    , m_chosenSlabs(chosenSlabs)
    , m_pickedDocuments(pickedDocuments)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" - PURCHASE ORDER PREVIEW")) {
    // The handlers of both zoom buttons read m_pdf when clicked, so it may be created further
    // down, but it has to be set before the constructor ends.
    m_frame.bar()->addIconAction(QStringLiteral("zoomInButton"), Glyph::icon(Glyph::Kind::ZoomIn, Qt::white, 30), 30,
                                 tr("Zoom in"), [this] { m_pdf->setZoomLevel(2); });
    m_frame.bar()->addSpacing(20);
    // The view keeps its level between 1 and 3, so 0 is the fitted page again.
    m_frame.bar()->addIconAction(QStringLiteral("zoomOutButton"), Glyph::icon(Glyph::Kind::ZoomOut, Qt::white, 30), 30,
                                 tr("Zoom out"), [this] { m_pdf->setZoomLevel(0); });
    m_frame.bar()->addSpacing(16);

    m_pdf = new EmbeddedPdfView;
    m_frame.stack()->setContent(m_pdf);
    // Runs after each load, also after a retry. It uses m_submit, which is created below; that
    // works because no load starts before initState.
    connect(m_pdf, &EmbeddedPdfView::settled, this, [this](bool ok) {
        if (!ok) {
            m_frame.stack()->showDocumentFailed(m_pdf->canRetry());
            return;
        }
        m_frame.stack()->showContent();
        m_submit->setEnabled(true);
        // The service keeps the temporary file only until the document is shown; the name still goes with the
        // submit.
        if (!m_removed && !m_temporaryFileName.trimmed().isEmpty()) {
            // Set before the call, so a later successful load does not ask for the removal again.
            m_removed = true;
            RemoveTempFile(services().network).removeRecentTempFile(m_temporaryFileName);
        }
    });
    // Until the service has named the document, trying again asks for it again.
    connect(m_frame.stack(), &StateStack::retryRequested, this, [this] {
        if (m_pdfUrl.isEmpty())
            wsPurchaseOrderPreview();
        else
            showDocument();
    });

    m_submit = new QPushButton(QStringLiteral("REQUEST PURCHASE ORDER"), this);
    m_submit->setObjectName(QStringLiteral("requestPurchaseOrderButton"));
    m_submit->setCursor(Qt::PointingHandCursor);
    m_submit->setFixedHeight(40);
    m_submit->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; "
                                           "font-size: 16px; font-weight: 600; }"
                                           "QPushButton:disabled { color: #777777; }"
                                           "QPushButton:focus { text-decoration: underline; }"));
    // Nothing to submit until the service's document has been shown.
    m_submit->setEnabled(false);
    connect(m_submit, &QPushButton::clicked, this, &PurchaseOrderPreview::confirmSubmit);
    // The button goes into the page's own layout, outside the state stack, so it stays visible,
    // though disabled, while the document loads or has failed. The cast is unchecked: layout() has
    // to be a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_submit);
}

void PurchaseOrderPreview::initState() {
    wsPurchaseOrderPreview();
}

// A change here reaches both the preview and the submit. The slab_id is left to the callers
// because they send different values: empty for the preview, the first chosen slab for the submit.
Fields PurchaseOrderPreview::requestFields() const {
    Fields fields = scopeFields(m_scope);
    fields.append({QStringLiteral("total_amount"), fixedDecimals(m_total, 2)});
    fields.append({QStringLiteral("supplier_for"), QStringLiteral("2")});
    fields.append({QStringLiteral("remarks"), m_remarks});
    fields.append({QStringLiteral("booking_details_json"), m_bookingDetailsJson});
    fields.append({QStringLiteral("slab_selected"), toJson(m_chosenSlabs)});
    return fields;
}

// On success it keeps the file name and the address, then loads the document. On failure m_pdfUrl
// stays empty, which is how the retry handler knows to ask for the preview again instead of
// loading.
void PurchaseOrderPreview::wsPurchaseOrderPreview() {
    Fields fields = requestFields();
    fields.append({QStringLiteral("slab_id"), QString()});
    fields.append({QStringLiteral("fluter"), QStringLiteral("1")});
    Api::fetch<get_purchase_order_preview::ResponseGetPoPreviewHtml>(
        QStringLiteral("review-po-structure"), fields, this,
        [this](get_purchase_order_preview::ResponseGetPoPreviewHtml&& r) {
            m_temporaryFileName = r.fileName.value_or(QString());
            // The service's file name may hold any character; it goes into the address encoded.
            m_pdfUrl = r.filePath.value_or(QString()) + u'/' +
                       QString::fromLatin1(QUrl::toPercentEncoding(m_temporaryFileName));
            showDocument();
        },
        m_frame.stack()->failure());
}

void PurchaseOrderPreview::showDocument() {
    m_frame.stack()->showLoading();
    m_pdf->load(services().network, QUrl(m_pdfUrl));
}

void PurchaseOrderPreview::confirmSubmit() {
    showConfirmAlert(this, QStringLiteral("Are you sure you want to request an purchase order?"),
                     [self = QPointer(this)] {
                         if (self)
                             self->submitPurchaseOrder();
                     });
}

// Sends the common fields, the name of the previewed file and the picked documents in one upload.
void PurchaseOrderPreview::submitPurchaseOrder() {
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(QStringLiteral("set-rcc-booking-details"));
    upload.header = UploadHeader::Authorization;
    upload.mediaType = UploadMediaType::Extension;
    upload.fields = requestFields();
    // Only the first slab goes into slab_id, while slab_selected carries them all: with slabs "12"
    // and "15" chosen, slab_id is "12". No slab, or one without an id, gives an empty text.
    const QString slabId = m_chosenSlabs.isEmpty() ? QString() : m_chosenSlabs.first().slab_id.value_or(QString());
    upload.fields.append({QStringLiteral("slab_id"), slabId});
    upload.fields.append({QStringLiteral("temporary_file_name"), m_temporaryFileName});
    // Each document is a part of its own under the same field name, the brackets marking an array;
    // without picked documents no such part is added.
    for (const QString& path : std::as_const(m_pickedDocuments))
        upload.files.append({QStringLiteral("po_document[]"), path});
    Api::ActOptions options;
    options.button = m_submit;
    options.call.only200 = true;
    options.call.codeOptional = true; // a bare acknowledgement counts; an "error_code" other than "0" does not
    Api::actUpload<Api::NoPayload>(
        this, upload,
        [this](Api::NoPayload&&) {
            // The message opens on the next pass of the event loop, after the upload's callback
            // has returned. With this as the timer's context, it is dropped if the page is
            // destroyed first.
            QTimer::singleShot(0, this, [this] {
                showMessageAlert(this, QStringLiteral("Request submitted successfully."), [self = QPointer(this)] {
                    if (self)
                        self->RequestPurchaseOrderNavigate();
                });
            });
        },
        options);
}

// Runs once the success message is dismissed. The flag is stored before the page is removed, so it
// is already set when the page leaves; the removal comes last because the page should not be used
// after it.
void PurchaseOrderPreview::RequestPurchaseOrderNavigate() {
    services().preferences.setString(PrefKey::flagRedirectToWorkProgress, QStringLiteral("true"));
    navigator()->remove(this);
}
