/*
 * Previews the PDF of an assigned or issued order and lets an authorised user sign or reject an
 * assigned one. The reply to the preview request passes through take, which stores the budget and
 * signature texts, decides which parts of the black bottom area show, and starts the PDF load and
 * the price ticker. Signing may pass a budget warning and then needs a confirmation; rejecting
 * asks for a remark first. Both end in send, which posts the new status and, once the outcome
 * dialog is done, removes the screen with the result true.
 */
#include "modules/accounts/po_assigned_preview_html.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/logging.h"
#include "core/preferences.h"
#include "core/remove_temp_file.h"
#include "core/rules/preview_rules.h"
#include "core/url_launcher.h"
#include "modules/accounts/price_ticker.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/loading_box.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/preview_parts.h"
#include "ui/widgets/embedded_pdf_view.h"

using get_po_preview_html::ResponseGetPoPreviewHtml;

namespace {
// Signing and rejecting share this operation; the po_status field tells them apart, 2 for signing
// and 3 for rejecting.
const QString kChangeStatus = QStringLiteral("change-po-status");
constexpr int kDialogButtonWidth = 100;

// Fixes only the thickness, at one pixel; the length is left to the layout. The vertical form
// parts the two buttons and the horizontal one runs above them.
QFrame* whiteLine(bool vertical) {
    auto* line = new QFrame;
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: white; border: none;"));
    return line;
}
} // namespace

PoAssignedPreviewHtml::PoAssignedPreviewHtml(const ProjectScope& scope, const QString& orderId, const QString& poNo,
                                             const QString& status, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_orderId(orderId)
    , m_poNo(poNo)
    , m_status(status)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" - ") + poNo)
    , m_pdf(new EmbeddedPdfView) {
    setObjectName(QStringLiteral("poAssignedPreviewHtml"));
    // Stays an empty function unless the status is exactly "Issued", so an assigned order hands
    // addActions no download to run.
    std::function<void()> download;
    if (status == u"Issued")
        download = [this] { _launchURL(); };
    PreviewParts::addActions(m_frame.bar(), m_pdf, std::move(download));
    m_frame.stack()->setContent(m_pdf);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &PoAssignedPreviewHtml::wsPurchaseOrderPreviewHtml);
    connect(m_pdf, &EmbeddedPdfView::settled, this, [this](bool ok) {
        if (!ok)
            m_frame.stack()->showDocumentFailed(m_pdf->canRetry());
    });
    // The name is read when the document has loaded, not when the signals are connected, so take
    // must have stored it before it starts the load. A blank name sends no removal.
    connect(m_pdf, &EmbeddedPdfView::loaded, this, [this] {
        // The generated file is shown once; the service keeps it no longer.
        if (!m_temporaryFileName.trimmed().isEmpty())
            RemoveTempFile(services().network).removeRecentTempFile(m_temporaryFileName);
    });

    // The bottom area is built once and in full here but hidden at the end; take decides after
    // each accepted reply what of it appears.
    m_bottom = new QWidget(this);
    m_bottom->setObjectName(QStringLiteral("previewBottom"));
    m_bottom->setAttribute(Qt::WA_StyledBackground);
    m_bottom->setStyleSheet(QStringLiteral("#previewBottom { background: black; }"));
    auto* column = new QVBoxLayout(m_bottom);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_tickerBlock = new QWidget;
    auto* tickerColumn = new QVBoxLayout(m_tickerBlock);
    tickerColumn->setContentsMargins(0, 6, 0, 6);
    tickerColumn->setSpacing(4);
    auto* label = new AppText(QStringLiteral("Price Changed(%)"), 14, Qt::white, Qt::AlignLeft, QFont::DemiBold);
    label->setContentsMargins(10, 0, 10, 0);
    tickerColumn->addWidget(label);
    m_ticker = new PriceTicker;
    tickerColumn->addWidget(m_ticker);
    column->addWidget(m_tickerBlock);

    m_actionBar = new QWidget;
    auto* barColumn = new QVBoxLayout(m_actionBar);
    barColumn->setContentsMargins(0, 0, 0, 0);
    barColumn->setSpacing(0);
    barColumn->addWidget(whiteLine(false));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 2, 0, 2);
    buttons->setSpacing(0);
    m_rejectButton = new SimpleButton(QStringLiteral("REJECT PURCHASE ORDER"), [this] { reject(); });
    m_rejectButton->setObjectName(QStringLiteral("rejectButton"));
    m_signButton = new SimpleButton(QStringLiteral("SIGN PURCHASE ORDER DIGITALLY"), [this] { sign(); });
    m_signButton->setObjectName(QStringLiteral("signButton"));
    buttons->addWidget(m_rejectButton, 1);
    buttons->addWidget(whiteLine(true));
    buttons->addWidget(m_signButton, 1);
    barColumn->addLayout(buttons);
    m_actionBar->setFixedHeight(54);
    column->addWidget(m_actionBar);
    m_bottom->hide();
    // The cast is unchecked, so the screen's layout must already exist and be a QVBoxLayout.
    // Adding the area last puts it below what that layout already holds.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_bottom);
}

void PoAssignedPreviewHtml::initState() {
    wsPurchaseOrderPreviewHtml();
}

void PoAssignedPreviewHtml::wsPurchaseOrderPreviewHtml() {
    m_frame.stack()->showLoading();
    const Fields fields = {{QStringLiteral("user_id"), userId()},
                           {QStringLiteral("user_type"), services().preferences.stringOr(PrefKey::userType)},
                           {QStringLiteral("project_id"), m_scope.projectId},
                           {QStringLiteral("towar_id"), m_scope.towarId},
                           {QStringLiteral("order_id"), m_orderId},
                           {QStringLiteral("fluter"), QStringLiteral("1")}};
    Api::fetch<ResponseGetPoPreviewHtml>(
        QStringLiteral("po-structure-by-order"), fields, this,
        [this](ResponseGetPoPreviewHtml&& r) {
            // The check is a different one from the read-only preview's, since this reply also has
            // to support signing. Nothing is stored from a reply that fails it.
            if (!PreviewRules::signableReplyComplete(r)) {
                m_frame.stack()->showFailed();
                return;
            }
            take(std::move(r));
        },
        m_frame.stack()->failure());
}

// Only price_structure is moved out of the reply. The other fields are copied, which is why
// authorize_flag, filePath and fileName can still be read further down.
void PoAssignedPreviewHtml::take(ResponseGetPoPreviewHtml&& r) {
    m_authorizeFlag = r.authorize_flag.value_or(QStringLiteral("0"));
    m_changes = std::move(r.price_structure);
    m_temporaryFileName = r.fileName.value_or(QString());
    m_downloadAddress = r.po_pdf.value_or(QString());
    m_signatureFlag = r.signature_upload.value_or(QString());
    m_budgetNotSet = r.budget_not_set_msg.value_or(QString());
    m_overBudget = r.budget_over_buget.value_or(QString());

    // The status is the one given to the constructor, not one from the reply, so an issued order
    // shows neither ticker nor buttons whatever the reply says.
    const bool assigned = m_status == u"Assigned";
    m_ticker->setChanges(m_changes);
    m_tickerBlock->setVisible(assigned && !m_changes.isEmpty());
    m_actionBar->setVisible(assigned && PreviewRules::authorised(r.authorize_flag));
    // isVisibleTo is needed because m_bottom may itself be hidden, and isVisible() would then be
    // false for both children. Take an assigned order with two price changes and a user without
    // authority: the ticker block counts as visible, the action bar does not, and the area is
    // shown. With neither, the black strip disappears altogether.
    m_bottom->setVisible(m_tickerBlock->isVisibleTo(m_bottom) || m_actionBar->isVisibleTo(m_bottom));
    m_frame.stack()->showContent();
    m_pdf->load(services().network, PreviewRules::documentUrl(r.filePath, r.fileName));
    _startAutoScroll();
}

void PoAssignedPreviewHtml::_startAutoScroll() {
    m_ticker->start();
}

// The budget texts and the signature flag kept from the reply decide the first step. A warning
// does not block: PROCEED leads on to the same confirmation. A call for a signature upload offers
// just CLOSE, so the status request is not reached from there.
void PoAssignedPreviewHtml::sign() {
    const PreviewRules::SignStart start = PreviewRules::signStart(m_budgetNotSet, m_overBudget, m_signatureFlag);
    const PlainDialog::Options options{.closesOnOutsideTap = true, .buttonWidth = kDialogButtonWidth};
    switch (start.step) {
    case PreviewRules::SignStart::Confirm:
        confirmSign();
        return;
    case PreviewRules::SignStart::UploadSignature:
        showPlainDialog(this, PreviewRules::kUploadSignature, {{QStringLiteral("CLOSE"), {}}}, options);
        return;
    case PreviewRules::SignStart::BudgetWarning:
        showPlainDialog(this, start.warning,
                        {{QStringLiteral("CLOSE"), {}},
                         {QStringLiteral("PROCEED"),
                          [self = QPointer(this)] {
                              if (self)
                                  self->confirmSign();
                          }}},
                        options);
        return;
    }
}

// The dialog's callback holds a QPointer because it may run after the screen has been destroyed;
// it then does nothing.
void PoAssignedPreviewHtml::confirmSign() {
    showPlainDialog(this, QStringLiteral("Are you sure you want to Sign Digitally?"),
                    {{QStringLiteral("NO"), {}},
                     {QStringLiteral("YES"),
                      [self = QPointer(this)] {
                          if (self)
                              self->wsPurchaseOrderSignDigitally();
                      }}},
                    {.closesOnOutsideTap = true, .buttonWidth = kDialogButtonWidth});
}

void PoAssignedPreviewHtml::wsPurchaseOrderSignDigitally() {
    send({{QStringLiteral("user_id"), userId()},
          {QStringLiteral("order_id"), m_orderId},
          {QStringLiteral("po_status"), QStringLiteral("2")},
          {QStringLiteral("order_status"), QString()},
          {QStringLiteral("remark"), QString()},
          {QStringLiteral("project_id"), m_scope.projectId},
          {QStringLiteral("towar_id"), m_scope.towarId}},
         false, m_signButton);
}

void PoAssignedPreviewHtml::reject() {
    // The remark is written through a pointer to the member, because wsPurchaseOrderReject reads
    // m_remark later, when the callback runs.
    PreviewParts::askRemark(this, QStringLiteral("Are you sure you want to reject this purchase order?"), &m_remark,
                            [this] { wsPurchaseOrderReject(); });
}

void PoAssignedPreviewHtml::wsPurchaseOrderReject() {
    send({{QStringLiteral("user_id"), userId()},
          {QStringLiteral("order_id"), m_orderId},
          {QStringLiteral("po_status"), QStringLiteral("3")},
          {QStringLiteral("order_status"), QString()},
          {QStringLiteral("project_id"), m_scope.projectId},
          {QStringLiteral("towar_id"), m_scope.towarId},
          {QStringLiteral("flagoverbudget"), QStringLiteral("0")},
          {QStringLiteral("remark"), m_remark}},
         true, m_rejectButton);
}

// A refusal or failure shows its message in the alert and leaves the order as it was.
void PoAssignedPreviewHtml::send(const Fields& fields, bool closesOnOutsideTap, QPushButton* button) {
    // The button and the busy sign go in as options, so Api::act handles them for signing and
    // rejecting alike. closesOnOutsideTap matters only for the outcome dialog: false after
    // signing, true after rejecting.
    Api::ActOptions options;
    options.button = button;
    options.busySign = LoadingBox::sign();
    Api::act<Api::NoPayload>(
        this, kChangeStatus, fields,
        [this, closesOnOutsideTap](Api::NoPayload&&) {
            // After the "Loading" box has gone.
            QTimer::singleShot(0, this, [this, closesOnOutsideTap] {
                PreviewParts::showOutcome(this, QStringLiteral("Purchase order status changed successfully."),
                                          closesOnOutsideTap, [self = QPointer(this)] {
                                              // The screen leaves from the outcome dialog's
                                              // callback rather than on the reply, so the message
                                              // is seen first. The value true tells the caller
                                              // that the order changed.
                                              if (self)
                                                  self->navigator()->remove(self, true);
                                          });
            });
        },
        options);
}

// Opens the address from po_pdf, not the previewed file, since that one is handed over for removal
// as soon as it has loaded.
void PoAssignedPreviewHtml::_launchURL() {
    if (m_downloadAddress.isEmpty())
        return;
    qCDebug(lcApp) << "download" << m_downloadAddress;
    if (!openServiceLink(services().urlLauncher, QUrl(m_downloadAddress)))
        qCDebug(lcApp) << "Could not launch";
}
