/*
 * Shows one order's PDF read-only, with a download action in the bar. On start, and again on each
 * retry, the order's ids are posted to the service; a complete reply names the generated file,
 * whose address is stored and loaded into the embedded viewer. The stack around the viewer
 * switches between loading, failure and content. The download action opens the same stored address
 * outside the app, so it has nothing to open until a reply has been accepted.
 */
#include "modules/accounts/paymentdue/po_preview_html.h"

#include "core/logging.h"
#include "core/preferences.h"
#include "core/rules/preview_rules.h"
#include "core/url_launcher.h"
#include "ui/frame/app_bar.h"
#include "ui/navigation/api.h"
#include "ui/parts/preview_parts.h"
#include "ui/widgets/embedded_pdf_view.h"

using get_po_preview_html::ResponseGetPoPreviewHtml;

PoPreviewHtml::PoPreviewHtml(const ProjectScope& scope, const QString& orderId, const QString& poNo, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_orderId(orderId)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" - ") + poNo)
    , m_pdf(new EmbeddedPdfView) {
    setObjectName(QStringLiteral("poPreviewHtml"));
    PreviewParts::addActions(m_frame.bar(), m_pdf, [this] { _launchURL(); });
    m_frame.stack()->setContent(m_pdf);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &PoPreviewHtml::wspurchaseorderpreview);
    // The request and the document can fail separately. The reply may be good and the file still
    // not load, and then the viewer decides through canRetry() what the failure page offers.
    connect(m_pdf, &EmbeddedPdfView::settled, this, [this](bool ok) {
        if (!ok)
            m_frame.stack()->showDocumentFailed(m_pdf->canRetry());
    });
}

void PoPreviewHtml::initState() {
    wspurchaseorderpreview();
}

// The generated file stays on the service: DOWNLOAD opens it.
void PoPreviewHtml::wspurchaseorderpreview() {
    m_frame.stack()->showLoading();
    const Fields fields = {{QStringLiteral("user_id"), userId()},
                           {QStringLiteral("order_id"), m_orderId},
                           {QStringLiteral("project_id"), m_scope.projectId},
                           {QStringLiteral("towar_id"), m_scope.towarId},
                           {QStringLiteral("user_type"), services().preferences.stringOr(PrefKey::userType)},
                           {QStringLiteral("mask_flag"), QStringLiteral("1")},
                           {QStringLiteral("fluter"), QStringLiteral("1")}};
    Api::fetch<ResponseGetPoPreviewHtml>(
        QStringLiteral("po-structure-by-order"), fields, this,
        [this](ResponseGetPoPreviewHtml&& r) {
            // An incomplete reply is treated as a failed one, before any member is changed.
            if (!PreviewRules::readOnlyReplyComplete(r)) {
                m_frame.stack()->showFailed();
                return;
            }
            m_temporaryFileName = r.fileName.value_or(QString());
            const QUrl address = PreviewRules::documentUrl(r.filePath, r.fileName);
            m_pdfAddress = address;
            m_structure = std::move(r.po_structure);
            // Content is switched on before the load starts, so that a failed load, reported
            // through settled, has the last word on what the stack shows.
            m_frame.stack()->showContent();
            m_pdf->load(services().network, address);
        },
        m_frame.stack()->failure());
}

void PoPreviewHtml::_launchURL() {
    qCDebug(lcApp) << "download" << m_pdfAddress;
    if (m_pdfAddress.isEmpty())
        return;
    if (!openServiceLink(services().urlLauncher, m_pdfAddress))
        qCDebug(lcApp) << "Could not launch";
}
