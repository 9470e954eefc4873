/*
 * Fetches the invoices of one purchase order and puts them into a content widget that the
 * constructor leaves empty. initState() and the stack's retry signal both lead to
 * wsvenderpoinvoicelist(); its reply becomes one list widget in m_content and the stack turns to
 * the content, while a failure goes to the stack's own handler.
 */
#include "modules/accounts/paymentdue/invoice_list.h"

#include <QVBoxLayout>

#include "modules/accounts/records/get_po_invoice_list.h"
#include "ui/navigation/api.h"
#include "ui/navigation/card_list_view.h"
#include "ui/parts/record_parts.h"

InvoiceList::InvoiceList(const ProjectScope& scope, const QString& orderId, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_orderId(orderId)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" - INVOICE"))
    , m_content(new QWidget) {
    setObjectName(QStringLiteral("invoiceListView"));
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    m_frame.stack()->setContent(m_content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &InvoiceList::wsvenderpoinvoicelist);
}

void InvoiceList::initState() {
    wsvenderpoinvoicelist();
}

void InvoiceList::wsvenderpoinvoicelist() {
    // towar_id is sent as an empty string even when the scope holds a tower; the project and the
    // order pick the invoices.
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), QString()},
                        {QStringLiteral("order_id"), m_orderId}};
    Api::fetch<ResponseGetInvoiceList>(
        QStringLiteral("vender-po-invoice-list"), fields, this,
        [this](ResponseGetInvoiceList&& r) {
            // The PDF mark and the opener follow one test of the name.
            m_content->layout()->addWidget(RecordParts::invoiceList(r.invoice_data, &services().network, true));
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}
