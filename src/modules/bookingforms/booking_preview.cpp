/*
 * Shows the document made for a booking and sends the user's decision to approve or reject it.
 * initState asks the service for the document; its answer enables the two buttons and starts
 * loading the PDF. A button opens a question through ask, whose YES sends the decision, and a
 * success leads to a closing message that removes the screen. m_status and m_remark carry the
 * decision from the question to the request, and m_status also picks the final message.
 */
#include "modules/bookingforms/booking_preview.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/remove_temp_file.h"
#include "core/rules/preview_rules.h"
#include "modules/bookingforms/bookingforms_openers.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/busy_overlay.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/embedded_pdf_view.h"
#include "ui/widgets/glyph.h"

using get_template_flat_sell_after::ResponseGetFlatTemplateAfter;

namespace {
constexpr int kDialogButtonWidth = 100;

} // namespace

// Only builds and connects; nothing is requested until initState runs. The PDF view is made
// without a parent and handed to the stack as its content.
BookingPreview::BookingPreview(const ProjectScope& scope, const get_broker_details::FlatBuyerRequest& booking,
                               QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_booking(booking)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_pdf(new EmbeddedPdfView) {
    setObjectName(QStringLiteral("bookingPreview"));
    m_frame.bar()->addIconAction(QStringLiteral("zoomInButton"), Glyph::icon(Glyph::Kind::ZoomIn, Qt::white, 35), 35,
                                 QStringLiteral("Zoom in"), [this] { m_pdf->setZoomLevel(2); });
    m_frame.bar()->addIconAction(QStringLiteral("zoomOutButton"), Glyph::icon(Glyph::Kind::ZoomOut, Qt::white, 35), 35,
                                 QStringLiteral("Zoom out"), [this] { m_pdf->setZoomLevel(0); });
    m_frame.stack()->setContent(m_pdf);
    // A retry asks the service for the document again instead of reloading the old address, so the
    // file name and address are fresh.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &BookingPreview::fetchBookingTemplate);
    // A document that cannot be shown leaves the decision to the user: the booking is decided on its record.
    connect(m_pdf, &EmbeddedPdfView::settled, this, [this](bool ok) {
        // Success needs no step here, because the content page was already brought up when the
        // service answered. On failure the view itself says whether another try makes sense.
        if (!ok)
            m_frame.stack()->showDocumentFailed(m_pdf->canRetry());
    });
    connect(m_pdf, &EmbeddedPdfView::loaded, this, [this] {
        // The made document is asked to go once, when it has been shown.
        if (m_removed || m_temporaryFileName.trimmed().isEmpty())
            return;
        // Set before the request goes out, so a further loaded signal finds it set and does not
        // send a second one. A blank file name returns earlier and leaves the flag unset.
        m_removed = true;
        RemoveTempFile(services().network).removeRecentTempFile(m_temporaryFileName);
    });

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("decisionBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#decisionBar { background: white; }"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_reject = RecordParts::blackBar(QStringLiteral("REJECT BOOKING"), [this] { askReject(); });
    m_reject->setObjectName(QStringLiteral("rejectButton"));
    m_approve = RecordParts::blackBar(QStringLiteral("APPROVE BOOKING"), [this] { askApprove(); });
    m_approve->setObjectName(QStringLiteral("approveButton"));
    for (QPushButton* b : {m_reject, m_approve}) {
        // A decision waits for the service to have made the booking's document; one that then cannot be shown
        // leaves them as they are.
        b->setEnabled(false);
        row->addWidget(b, 1);
    }
    // The bar goes into the screen's own layout, outside the frame's stack, so it stays in place
    // while the stack switches between loading, content and failure. The cast is unchecked and
    // relies on that layout being a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(bar);
}

void BookingPreview::initState() {
    fetchBookingTemplate();
}

// Runs at the start and on each retry. If the first request fails, the buttons stay disabled,
// because only the success branch enables them. A retry does not disable them again, so a document
// that failed to show still leaves the booking open to a decision.
void BookingPreview::fetchBookingTemplate() {
    m_frame.stack()->showLoading();
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("flat_buyer_id"), textOf(m_booking.flat_buyer_id)},
                        {QStringLiteral("fluter"), QStringLiteral("1")}};
    Api::fetch<ResponseGetFlatTemplateAfter>(
        QStringLiteral("template-flat-sell-after"), fields, this,
        [this](ResponseGetFlatTemplateAfter&& r) {
            // Stored before the load starts, because the loaded handler reads it to know which
            // file to remove.
            m_temporaryFileName = textOf(r.fileName);
            m_frame.stack()->showContent();
            m_reject->setEnabled(true);
            m_approve->setEnabled(true);
            // An address that is no web address fails to load, and the page shows it failed.
            m_pdf->load(services().network, PreviewRules::documentUrl(r.filePath, r.fileName));
        },
        m_frame.stack()->failure());
}

// The status texts "1" and "2" go to the service unchanged, and showResult compares against "2",
// so a change here has to be made there as well.
void BookingPreview::askApprove() {
    ask(QStringLiteral("1"), QStringLiteral("Are you sure you want to approve this booking?"), false);
}

void BookingPreview::askReject() {
    ask(QStringLiteral("2"), QStringLiteral("Are you sure you want to reject this booking?"), true);
}

// Keeps the status now because the request is sent later, from the YES button, and takes no
// arguments. Answering NO leaves it set, which does no harm, as the next question overwrites it
// before anything is sent.
void BookingPreview::ask(const QString& status, const QString& question, bool withRemark) {
    m_status = status;
    auto* dialog = new PlainDialog(QString(), {.closesOnOutsideTap = true, .buttonWidth = kDialogButtonWidth});
    dialog->setObjectName(withRemark ? QStringLiteral("rejectDialog") : QStringLiteral("approveDialog"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* text = new AppText(question, 17, Qt::black, Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    FloatTextInputField* remark = nullptr;
    if (withRemark) {
        // Starts with the remark kept from an earlier question, so a rejection that was called off
        // or refused by the service can be taken up again without retyping.
        remark = new FloatTextInputField(m_remark, QStringLiteral("Please Enter Remark"),
                                         QStringLiteral("Please Enter Remark"));
        remark->setObjectName(QStringLiteral("remarkField"));
        remark->lineEdit()->setAccessibleName(QStringLiteral("Please Enter Remark"));
        remark->setMinimumWidth(360);
        // "NO" keeps what was typed for the next rejection.
        connect(remark->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& typed) { m_remark = typed; });
        column->addWidget(remark);
    }
    dialog->setContent(content);
    // The button actions hold the dialog weakly, since it can be closed by a tap outside and be
    // gone by the time an action would use it.
    QPointer<PlainDialog> guard(dialog);
    QPushButton* no = dialog->addButton(QStringLiteral("NO"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    // The dialog closes before the request is made. Nothing typed is lost by that, because each
    // change of the field has already been copied to m_remark.
    dialog->addButton(QStringLiteral("YES"), [this, guard] {
        if (guard)
            guard->closeDialog();
        fetchSetApproveReject();
    });
    dialog->setCancelButton(no);
    // Without a text field, Enter falls on NO, so approving takes a deliberate choice of YES. The
    // rejection dialog gets no default button and puts the focus in its remark field instead.
    if (!remark)
        dialog->setDefaultButton(no);
    navigator()->pushDialog(dialog);
    if (remark)
        remark->lineEdit()->setFocus();
}

// Serves both decisions; only m_status tells them apart.
void BookingPreview::fetchSetApproveReject() {
    // The remark field's text goes as typed, also with an approval after a withdrawn rejection.
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("flat_buyer_id"), textOf(m_booking.flat_buyer_id)},
                        {QStringLiteral("status"), m_status},
                        {QStringLiteral("flat_id_fk"), textOf(m_booking.flat_id_fk)},
                        {QStringLiteral("remark"), m_remark}};
    Api::ActOptions options;
    options.busySign = BusyOverlay::sign();
    // A refusal keeps the typed remark for another try; only a success clears it.
    options.onProblem = [self = QPointer(this)](const Api::Problem& problem) {
        if (self)
            showMessageAlert(self, Api::problemText(problem));
    };
    Api::act<ResponseGetFlatTemplateAfter>(
        this, QStringLiteral("set-flat-status"), fields,
        [this](ResponseGetFlatTemplateAfter&&) {
            m_remark.clear();
            // Lets the request's callback return before the message opens, which then happens from
            // the event loop. With the screen as context, the call is dropped if the screen is
            // destroyed first.
            QTimer::singleShot(0, this, &BookingPreview::showResult);
        },
        options);
}

// Any status other than "2" reads as approved, which holds because ask is given only "1" or "2".
// Closing the message removes this screen with kDecided as its result, which tells the opener that
// a decision was made.
void BookingPreview::showResult() {
    const QString message = m_status == u"2" ? QStringLiteral("Booking rejected successfully.")
                                             : QStringLiteral("Booking approved successfully.");
    showCloseDialog(
        this, QStringLiteral("Booking Status"), message,
        [self = QPointer(this)] {
            if (self)
                self->navigator()->remove(self, BookingFormsOpeners::kDecided);
        },
        true);
}
