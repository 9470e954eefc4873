/*
 * Loads one tenant's payments in a single request and draws each as a tappable block whose receipt
 * opens in a PDF viewer. Both initState and the retry signal start fetchTenantPaymentList; a good
 * answer replaces m_list and redraw rebuilds the blocks from it, while a problem goes to the state
 * stack. A block remembers only its index, so m_list and the drawn blocks must change together, as
 * the success path does.
 */
#include "modules/bookings/rent_receipt_screen.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "core/logging.h"
#include "core/rules/sales_rules.h"
#include "modules/bookings/booking_list_look.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/rows.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/api.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/tap_card.h"

using tenant_payment_list::TenantPaymentListElement;

RentREceiptScreen::RentREceiptScreen(const ProjectScope& scope, const QString& tenantId, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_tenantId(tenantId) {
    nameAfter(QStringLiteral("RENT RECEIPT"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("rentReceiptScreen"));
    QVBoxLayout* column = BookingListLook::pageColumn(this, AppBar::projectTitle(scope.projectName, scope.towerName),
                                                      QStringLiteral("RENT RECEIPT"));
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("receiptList"));
    m_payments = new QVBoxLayout(list);
    m_payments->setContentsMargins(0, 0, 0, 0);
    m_payments->setSpacing(0);
    m_stack = BookingListLook::loadedBody(column, list);
    connect(m_stack, &StateStack::retryRequested, this, &RentREceiptScreen::fetchTenantPaymentList);
}

void RentREceiptScreen::initState() {
    fetchTenantPaymentList();
}

void RentREceiptScreen::fetchTenantPaymentList() {
    // Both handlers hold this QPointer by value. It turns null if the dialog is destroyed before
    // the answer arrives, so neither handler keeps a dangling pointer.
    const QPointer<LoadingDialog> dialog = BookingListLook::openLoading(this);
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("tenant_id"), m_tenantId},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId}};
    // A failure shows the failed state with "Try again", as every load does.
    Api::fetch<tenant_payment_list::TenantPaymentListResponse>(
        QStringLiteral("tenant-payment-list"), fields, this,
        [this, dialog](tenant_payment_list::TenantPaymentListResponse&& r) {
            // The order matters: redraw reads m_list, so the new payments move in first, and the
            // content is shown only once its blocks exist.
            m_list = std::move(r.tenant_payment_list);
            redraw();
            m_stack->showContent();
            CustomLoading::close(dialog);
        },
        [this, dialog](const Api::Problem& problem) {
            CustomLoading::close(dialog);
            m_stack->loadFailed(problem);
        });
}

void RentREceiptScreen::redraw() {
    // Each run adds all blocks and a closing stretch again, so the layout is emptied first;
    // otherwise a retry would add to what was drawn before.
    clearLayout(m_payments);
    for (qsizetype i = 0; i < m_list.size(); ++i) {
        const TenantPaymentListElement& p = m_list.at(i);
        // The divider goes before every block except the first, so three payments get two
        // dividers.
        if (i > 0)
            m_payments->addWidget(RecordParts::divider());
        auto* block = new TapCard;
        block->setObjectName(QStringLiteral("receiptBlock"));
        block->setAccessibleName(TextFilter::shown(
            QStringLiteral("Receipt ") + textOf(p.tenant_invoice_sr_no) + u' ' + textOf(p.tenant_date_punch), false));
        block->setRadius(0);
        auto* rows = new QVBoxLayout(block);
        rows->setContentsMargins(0, 0, 0, 10);
        rows->setSpacing(0);
        rows->addWidget(rowThreeText(QStringLiteral("Flat No."), textOf(p.tenant_invoice_sr_no)));
        rows->addWidget(rowThreeText(QStringLiteral("Payment On"), textOf(p.tenant_date_punch)));
        rows->addWidget(rowThreeText(QStringLiteral("Amount"), textOf(p.paid_amount)));
        rows->addWidget(rowThreeText(QStringLiteral("Payment Mode"), textOf(p.tenant_pay_mode)));
        rows->addWidget(rowThreeText(QStringLiteral("Remarks"), textOf(p.remark)));
        // The handler keeps the index and not the reference p, which points into m_list and would
        // dangle once a later load replaces the list.
        const int index = int(i);
        connect(block, &TapCard::tapped, this, [this, index] { openReceipt(index); });
        auto* line = new QHBoxLayout;
        // The stretch factors 7 and 3 give the block about seven tenths of the width; the rest of
        // the row is empty and does not react to a tap.
        line->addWidget(block, 7);
        line->addStretch(3);
        auto* wrap = new QWidget;
        wrap->setLayout(line);
        line->setContentsMargins(0, 0, 0, 0);
        m_payments->addWidget(wrap);
    }
    // Takes the spare height, so a short list stays at the top.
    m_payments->addStretch(1);
}

void RentREceiptScreen::openReceipt(int index) {
    // With three payments, the indexes 0 to 2 pass; at() must not be called with any other.
    if (index < 0 || index >= m_list.size())
        return;
    // The receipt's address comes whole from the service: it opens only from the web.
    const QUrl url(textOf(m_list.at(index).payment_receipt));
    if (!SalesRules::isWebAddress(url))
        return;
    // The fully encoded form keeps special characters escaped in the text handed on, for example a
    // space as %20.
    navigator()->push(new PdfViewer(QStringLiteral("Receipt"), url.toString(QUrl::FullyEncoded), false));
}
