/*
 * Loads the invoices of one work order and shows them as a list. Opening the screen and pressing
 * retry both run the same request, which moves the state stack from loading to content, empty or
 * failure. The screen keeps no copy of the rows: they go straight from the reply into widgets.
 */
#include "modules/contracts/wo_invoice_list.h"

#include <QVBoxLayout>

#include "ui/navigation/api.h"
#include "ui/navigation/card_list_view.h"
#include "ui/parts/record_parts.h"

using get_wo_invoice_list::InvoiceDatum;

WoInvoiceList::WoInvoiceList(const ProjectScope& scope, const QString& workOrderId, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_workOrderId(workOrderId)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" - INVOICE"))
    , m_content(new QWidget) {
    setObjectName(QStringLiteral("woInvoiceList"));
    // The layout has to exist before a reply arrives, since redraw() adds the list to it.
    new QVBoxLayout(m_content);
    m_content->layout()->setContentsMargins(0, 0, 0, 0);
    m_frame.stack()->setContent(m_content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &WoInvoiceList::wsworkorderinvoicelist);
}

void WoInvoiceList::initState() {
    wsworkorderinvoicelist();
}

void WoInvoiceList::wsworkorderinvoicelist() {
    // Without a user id no request goes out and the state stack is left as it was.
    if (userId().isEmpty())
        return;
    m_frame.stack()->showLoading();
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("work_order_id"), m_workOrderId);
    Api::fetch<ResponseGetWoInvoiceList>(
        QStringLiteral("wo-invoice-list"), fields, this,
        [this](ResponseGetWoInvoiceList&& r) {
            // An empty reply counts as a success with its own state, so redraw() runs with at
            // least one row.
            if (r.invoice_data.isEmpty())
                return m_frame.stack()->showEmpty();
            redraw(r.invoice_data);
        },
        m_frame.stack()->failure());
}

void WoInvoiceList::redraw(const QList<InvoiceDatum>& rows) {
    m_content->layout()->addWidget(RecordParts::invoiceList(rows, &services().network, false));
    m_frame.stack()->showContent();
}
