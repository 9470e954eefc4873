/*
 * Shows the document of one work order and, where its status allows, sends the decision on it.
 * initState() starts the load; the reply gives the address of the PDF, which is kept for the
 * download and passed to the PDF view. Signing and rejecting each ask the user first, then post to
 * the same service call with a different wo_status. On success both end in succeeded(), which
 * shows the outcome and takes the page off the navigator. Dialog callbacks that can outlive the
 * page hold it by QPointer.
 */
#include "modules/accounts/wo_preview_html.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/logging.h"
#include "core/records/get_wo_preview_html.h"
#include "core/rules/preview_rules.h"
#include "core/service_config.h"
#include "core/url_launcher.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/busy_overlay.h"
#include "ui/frame/loading_box.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/buttons.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/preview_parts.h"
#include "ui/widgets/embedded_pdf_view.h"

using get_wo_preview_html::ResponseGetWoPreviewHtml;

namespace {
const QString kSetStatus = QStringLiteral("set-contractor-wo-status");
constexpr int kGatewayTimeout = 504;
} // namespace

WoPreviewHtml::WoPreviewHtml(const ProjectScope& scope, const QString& woOrderId, const QString& woOrderNo,
                             const QString& status, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_woOrderId(woOrderId)
    , m_status(status)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" - ") + woOrderNo)
    , m_pdf(new EmbeddedPdfView) {
    setObjectName(QStringLiteral("woPreviewHtml"));
    // The status alone decides which controls exist: the download action, the two decision
    // buttons, both or neither.
    const PreviewRules::WoControls controls = PreviewRules::woControls(status);
    // Stays empty when the status offers no download, and is passed on empty in that case.
    std::function<void()> download;
    if (controls.download)
        download = [this] { _launchURL(); };
    PreviewParts::addActions(m_frame.bar(), m_pdf, std::move(download));
    m_frame.stack()->setContent(m_pdf);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &WoPreviewHtml::wsworkorderpreview);
    // A second way to fail: the reply came and gave an address, but the document behind it could
    // not be shown. canRetry() tells the failure state whether another try is possible.
    connect(m_pdf, &EmbeddedPdfView::settled, this, [this](bool ok) {
        if (!ok)
            m_frame.stack()->showDocumentFailed(m_pdf->canRetry());
    });

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("previewBottom"));
    bottom->setAttribute(Qt::WA_StyledBackground);
    // The selector names this widget alone, so the black does not pass on to the buttons inside
    // it.
    bottom->setStyleSheet(QStringLiteral("#previewBottom { background: black; }"));
    // Both button pointers stay null in the other branch. sign() and reject() start only from
    // these buttons, so the calls that use the pointers never meet a null one.
    if (controls.signAndReject) {
        auto* row = new QHBoxLayout(bottom);
        row->setContentsMargins(0, 2, 0, 2);
        // Leaves a one-pixel gap of the black strip between the two buttons.
        row->setSpacing(1);
        m_rejectButton = new SimpleButton(QStringLiteral("REJECT WORK ORDER"), [this] { reject(); });
        m_rejectButton->setObjectName(QStringLiteral("rejectButton"));
        m_signButton = new SimpleButton(QStringLiteral("SIGN WORK ORDER DIGITALLY"), [this] { sign(); });
        m_signButton->setObjectName(QStringLiteral("signButton"));
        row->addWidget(m_rejectButton, 1);
        row->addWidget(m_signButton, 1);
    } else {
        bottom->setFixedHeight(10);
    }
    // Relies on the screen's layout being a QVBoxLayout, as the cast does not check it. Being
    // added last, the strip comes below what the layout already holds.
    static_cast<QVBoxLayout*>(layout())->addWidget(bottom);
}

void WoPreviewHtml::initState() {
    wsworkorderpreview();
}

// The generated file stays on the service: DOWNLOAD opens it.
void WoPreviewHtml::wsworkorderpreview() {
    // Also the path of a retry, so the loading state replaces the failure shown before.
    m_frame.stack()->showLoading();
    const Fields fields = {{QStringLiteral("user_id"), userId()},
                           {QStringLiteral("wo_order_id"), m_woOrderId},
                           {QStringLiteral("project_id"), m_scope.projectId},
                           {QStringLiteral("towar_id"), m_scope.towarId},
                           {QStringLiteral("fluter"), QStringLiteral("1")}};
    Api::fetch<ResponseGetWoPreviewHtml>(
        QStringLiteral("get-wo-structure"), fields, this,
        [this](ResponseGetWoPreviewHtml&& r) {
            // wo_order_html serves only as a sign that the document was made; what is shown comes
            // from filePath and fileName. Without it the reply counts as failed and no address is
            // stored.
            if (!r.wo_order_html) {
                m_frame.stack()->showFailed();
                return;
            }
            const QUrl address = PreviewRules::documentUrl(r.filePath, r.fileName);
            m_pdfAddress = address;
            // Used only for the log line in _launchURL(). A missing file name is passed as an
            // empty string.
            m_downloadLogAddress =
                ServiceConfig::mediaUrl(QStringLiteral("po-download"), r.fileName.value_or(QString())).toString();
            // Comes before load(), so that a failure reported while loading replaces the content
            // and is not covered by it again.
            m_frame.stack()->showContent();
            m_pdf->load(services().network, address);
        },
        m_frame.stack()->failure());
}

void WoPreviewHtml::sign() {
    // NO has an empty action, so only YES goes on to the request.
    showPlainDialog(this, QStringLiteral("Are you sure you want to issue this work order?"),
                    {{QStringLiteral("NO"), {}},
                     {QStringLiteral("YES"),
                      [self = QPointer(this)] {
                          if (self)
                              self->wsWorkOrderSignDigitally();
                      }}},
                    {.closesOnOutsideTap = true, .buttonWidth = 100});
}

// Sends wo_status "1", which issues the order, with an empty remark. wsWorkOrderReject() sends "2"
// and the typed remark to the same call.
void WoPreviewHtml::wsWorkOrderSignDigitally() {
    const Fields fields = {{QStringLiteral("user_id"), userId()},
                           {QStringLiteral("wo_order_id"), m_woOrderId},
                           {QStringLiteral("wo_status"), QStringLiteral("1")},
                           {QStringLiteral("order_status"), QString()},
                           {QStringLiteral("remark"), QString()},
                           {QStringLiteral("project_id"), m_scope.projectId},
                           {QStringLiteral("towar_id"), m_scope.towarId}};
    Api::ActOptions options;
    options.button = m_signButton;
    options.busySign = LoadingBox::sign();
    // A gateway time-out leaves the outcome open: the work order may have been issued all the same.
    options.onProblem = [self = QPointer(this)](const Api::Problem& p) {
        if (!self)
            return;
        // The kind is tested first, as the status number counts only for a problem of that kind.
        if (p.kind == Api::Problem::Status && p.status == kGatewayTimeout) {
            // Closes the page as a success does. A list that opened it through openAndReload()
            // then loads again and shows the state the order really has.
            showMessageAlert(self,
                             QStringLiteral("The service did not answer in time, so it is not known whether the "
                                            "work order was issued. Please check the list."),
                             [self] {
                                 if (self)
                                     self->navigator()->remove(self);
                             });
            return;
        }
        // Other problems leave the page open, so the user can sign again.
        showMessageAlert(self, Api::problemText(p));
    };
    Api::act<Api::NoPayload>(
        this, kSetStatus, fields,
        [this](Api::NoPayload&&) { succeeded(QStringLiteral("Work order issued successfully.")); }, options);
}

// The dialog gets the address of m_remark and a callback that reads it. The text has to be a
// member because it must outlive this method.
void WoPreviewHtml::reject() {
    PreviewParts::askRemark(this, QStringLiteral("Are you sure you want to reject this work order?"), &m_remark,
                            [this] { wsWorkOrderReject(); });
}

void WoPreviewHtml::wsWorkOrderReject() {
    const Fields fields = {{QStringLiteral("user_id"), userId()},
                           {QStringLiteral("wo_order_id"), m_woOrderId},
                           {QStringLiteral("wo_status"), QStringLiteral("2")},
                           {QStringLiteral("order_status"), QString()},
                           {QStringLiteral("remark"), m_remark},
                           {QStringLiteral("project_id"), m_scope.projectId},
                           {QStringLiteral("towar_id"), m_scope.towarId}};
    // No onProblem is set here, so failures, a gateway time-out included, are left to Api::act
    // itself.
    Api::ActOptions options;
    options.button = m_rejectButton;
    options.busySign = BusyOverlay::sign();
    Api::act<Api::NoPayload>(
        this, kSetStatus, fields,
        [this](Api::NoPayload&&) { succeeded(QStringLiteral("Work order rejected successfully.")); }, options);
}

void WoPreviewHtml::succeeded(const QString& text) {
    // After the busy sign has gone.
    QTimer::singleShot(0, this, [this, text] {
        // The timer has this page as its context, so nothing is shown if the page is destroyed
        // first. The page is removed from the callback of the outcome dialog, which keeps it in
        // place while the user reads the text.
        PreviewParts::showOutcome(this, text, true, [self = QPointer(this)] {
            if (self)
                self->navigator()->remove(self);
        });
    });
}

void WoPreviewHtml::_launchURL() {
    qCDebug(lcApp) << "download log" << m_downloadLogAddress;
    // The address is empty until a reply was taken, so an early tap on DOWNLOAD does nothing.
    if (m_pdfAddress.isEmpty())
        return;
    if (!openServiceLink(services().urlLauncher, m_pdfAddress))
        qCDebug(lcApp) << "Could not launch";
}
