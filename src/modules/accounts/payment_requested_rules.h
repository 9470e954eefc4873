#pragma once

#include <QList>
#include <QString>

#include "modules/accounts/records/get_payment_details_status.h"

namespace PaymentRequestedRules {

using Payment = get_payment_details_status::PoWoPayment;

// "Approved" as payment_status "1", any other word as "0".
QString paymentStatusFor(const QString& word);
QString titleSuffix(const QString& word);
// "₹ 0" for an empty amount, money for a number (an absent one counts as 0), "--" for anything else.
QString amountText(const Text& amount);
// "You are paying ₹ 1,50,000.00 to Deccan Steel".
QString payingText(const Payment& payment);
QString partyLabel(const QString& poWoFlag);
// The result of a state change by the status sent: "1" approved, "3" on hold, any other declined.
QString changeMessage(const QString& paymentStatus);
// Ascending by vendor name in character-code order ("B" before "a"); equal names keep their order.
QList<Payment> sortedByCompany(QList<Payment> rows);

} // namespace PaymentRequestedRules
