/*
 * Fetches the payments of one work order and shows them as a list with the total paid below it.
 * initState and the retry signal both run the same fetch, whose reply ends in one of three states:
 * failed, empty or content. Only a reply with a total and at least one payment reaches redraw,
 * which builds the list and then switches the stack to the content.
 */
#include "modules/contracts/contract_amt_paid_view.h"

#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

#include "ui/look/app_text.h"
#include "ui/navigation/api.h"
#include "ui/navigation/card_list_view.h"
#include "ui/parts/record_parts.h"

ContractAmtPaidView::ContractAmtPaidView(const ProjectScope& scope, const QString& workOrderId, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_workOrderId(workOrderId)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" - PAYMENTS"))
    , m_content(new QWidget) {
    setObjectName(QStringLiteral("contractAmtPaidView"));
    // Given its parent, the layout installs itself on m_content; redraw gets it back through
    // layout() and casts it to QVBoxLayout, so the type here must stay the same.
    new QVBoxLayout(m_content);
    m_content->layout()->setContentsMargins(0, 0, 0, 0);
    m_frame.stack()->setContent(m_content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &ContractAmtPaidView::fetchContractorPaymentslist);
}

void ContractAmtPaidView::initState() {
    fetchContractorPaymentslist();
}

void ContractAmtPaidView::fetchContractorPaymentslist() {
    // Without a user id nothing is sent, and the stack is left in the state it had.
    if (userId().isEmpty())
        return;
    m_frame.stack()->showLoading();
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("wo_order_id"), m_workOrderId);
    Api::fetch<ResponseGetContractorPayments>(
        QStringLiteral("get-contractor-payement"), fields, this,
        [this](ResponseGetContractorPayments&& r) {
            // The total is checked first, so a reply without one counts as failed even if it lists
            // payments.
            if (!r.total_paid)
                return m_frame.stack()->showFailed();
            // A reply with a total but no payments shows the empty state, and its total is not
            // drawn.
            if (r.payment_details.isEmpty())
                return m_frame.stack()->showEmpty();
            redraw(r);
        },
        m_frame.stack()->failure());
}

void ContractAmtPaidView::redraw(const ResponseGetContractorPayments& r) {
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    auto* list = new CardListView;
    list->setObjectName(QStringLiteral("paymentList"));
    list->setAccessibleName(QStringLiteral("Payments"));
    // The factory keeps this copy, because r ends with the reply handler while the list can still
    // ask for rows.
    const QList<PaymentDetail> payments = r.payment_details;
    // The model is a child of the list and is destroyed with it.
    auto* model = new QStringListModel(list);
    QStringList numbers;
    // Each payment adds one string, empty if it has no number, so model rows and positions in
    // payments match.
    for (const PaymentDetail& p : payments)
        numbers << p.transaction_no.value_or(QString());
    model->setStringList(numbers);
    list->setFactory([payments](int row, QWidget* parent) -> QWidget* {
        if (row < 0 || row >= payments.size())
            return nullptr;
        const PaymentDetail& p = payments.at(row);
        auto* entry = new QWidget(parent);
        entry->setObjectName(QStringLiteral("paymentEntry"));
        auto* lines = new QVBoxLayout(entry);
        lines->setContentsMargins(16, 8, 16, 0);
        using RecordParts::labelRow;
        using RecordParts::valueText;
        lines->addWidget(labelRow(QStringLiteral("Transaction No."),
                                  valueText(p.transaction_no.value_or(QString()), QStringLiteral("transactionNo"))));
        lines->addWidget(labelRow(QStringLiteral("Paid On"),
                                  valueText(p.payment_date.value_or(QString()), QStringLiteral("paidOn"))));
        lines->addWidget(
            labelRow(QStringLiteral("Amount Paid"), valueText(ContractRules::moneyText(p.payment_amount),
                                                              QStringLiteral("amountPaid"), Qt::black, QFont::Bold)));
        lines->addWidget(labelRow(QStringLiteral("Payment Mode"),
                                  valueText(p.payment_mode.value_or(QString()), QStringLiteral("paymentMode"))));
        lines->addSpacing(6);
        lines->addWidget(RecordParts::divider());
        return entry;
    });
    list->setModel(model);
    // The stretch gives the list the height that the divider and the fixed 75 pixel total leave.
    column->addWidget(list, 1);
    column->addWidget(RecordParts::divider());
    auto* total = new AppText(QStringLiteral("Total Paid : ") + ContractRules::moneyText(r.total_paid), 16, Qt::black,
                              Qt::AlignCenter, QFont::Bold);
    total->setObjectName(QStringLiteral("totalPaid"));
    total->setFixedHeight(75);
    column->addWidget(total);
    m_frame.stack()->showContent();
}
