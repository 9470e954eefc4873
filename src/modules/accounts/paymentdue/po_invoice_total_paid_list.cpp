/*
 * Lays out a fixed page of payments already made: the vendor's name on top, one block per entry in
 * a scroll area, and the total below. Everything is built in the constructor from its arguments,
 * with no members and no later refresh.
 */
#include "modules/accounts/paymentdue/po_invoice_total_paid_list.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/string_extension.h"
#include "modules/accounts/account_look.h"
#include "modules/accounts/account_rules.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/app_text.h"

using namespace AccountLook;

PoInvoiceTotalPaidList::PoInvoiceTotalPaidList(const QString& venderName, const QString& towarId,
                                               const QString& projectName,
                                               const QList<get_payment_details_by_vendor::PaymentHistory>& entries,
                                               const QString& totalPaid, QWidget* parent)
    : Screen(parent) {
    Q_UNUSED(towarId)
    setObjectName(QStringLiteral("poInvoiceTotalPaidList"));
    // The scaffold is a local, as nothing here switches its content after the constructor, unlike
    // the list page that keeps its own as a member.
    PageScaffold frame(this, projectName.toUpper());
    frame.standWithoutLoad();
    // An empty name bypasses capitalize() and leaves the heading blank.
    auto* header = new AppText(venderName.isEmpty() ? QString() : capitalize(venderName), 17, Qt::black,
                               Qt::AlignCenter, QFont::Bold);
    header->setObjectName(QStringLiteral("vendorName"));
    header->setContentsMargins(16, 10, 16, 10);
    frame.addAboveBody(header);
    frame.addAboveBody(divider());

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("paidScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page follow the width of the viewport instead of staying at its own preferred size.
    scroll->setWidgetResizable(true);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 4, 16, 4);
    column->setSpacing(0);
    // Entries appear in the order given, without any filter here; the caller must pass payments
    // only. An empty list leaves the area blank, with no notice.
    for (const auto& e : entries) {
        auto* entry = new QWidget;
        entry->setObjectName(QStringLiteral("paidEntry"));
        auto* lines = new QVBoxLayout(entry);
        lines->setContentsMargins(0, 6, 0, 0);
        lines->setSpacing(0);
        // For a payment, po_no is shown as the transaction number and delivery_date as the day it
        // was paid. A missing number shows as "--".
        lines->addWidget(labelLine(QStringLiteral("Transacion No."), e.po_no.value_or(QStringLiteral("--")), true));
        lines->addWidget(labelLine(QStringLiteral("Paid On"), e.delivery_date, true));
        lines->addWidget(labelLine(QStringLiteral("Amount Paid"), AccountRules::totalText(e.amount), true));
        lines->addWidget(labelLine(QStringLiteral("Payment Mode"), e.payment_type, true));
        lines->addSpacing(6);
        lines->addWidget(divider());
        column->addWidget(entry);
    }
    // Takes up the spare height, so that a few entries stay together at the top.
    column->addStretch(1);
    scroll->setWidget(page);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frame.addAboveBody(scroll);

    auto* bar = new QWidget;
    auto* barColumn = new QVBoxLayout(bar);
    barColumn->setContentsMargins(0, 0, 0, 8);
    barColumn->addWidget(divider());
    auto* totalLine = new QHBoxLayout;
    totalLine->addStretch(1);
    totalLine->addWidget(new AppText(QStringLiteral("Total Paid  :  "), 17, Qt::black, Qt::AlignCenter));
    // The total is the caller's text, not a sum of the entries, so the two agree only if the
    // caller passes matching values.
    auto* total =
        new AppText(AccountRules::totalText(totalPaid), 17, QColor(0x00, 0x80, 0x2b), Qt::AlignCenter, QFont::Bold);
    total->setObjectName(QStringLiteral("totalPaidText"));
    totalLine->addWidget(total);
    totalLine->addStretch(1);
    barColumn->addLayout(totalLine);
    // Placed outside the scroll area, the total stays in view while the entries scroll.
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout()))
        outer->addWidget(bar);
}
