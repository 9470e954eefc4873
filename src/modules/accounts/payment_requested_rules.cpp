/*
 * Turns the words, flags and amounts of payment requests into the texts and codes that the payment
 * list shows and sends; the functions keep no state between calls.
 */
#include "modules/accounts/payment_requested_rules.h"

#include <algorithm>

#include "core/number_format.h"
#include "modules/accounts/account_rules.h"

namespace PaymentRequestedRules {

QString paymentStatusFor(const QString& word) {
    return word == u"Approved" ? QStringLiteral("1") : QStringLiteral("0");
}

// Tests for "Requested" where paymentStatusFor() tests for "Approved", so a new word has to be
// added to both.
QString titleSuffix(const QString& word) {
    return word == u"Requested" ? QStringLiteral(" - REQUESTED PAYMENTS") : QStringLiteral(" - APPROVED PAYMENTS");
}

// An absent amount becomes "0" here; an empty string is passed on as it is.
QString amountText(const Text& amount) {
    return AccountRules::dueAmountText(amount.value_or(QStringLiteral("0")));
}

QString payingText(const Payment& payment) {
    return QStringLiteral("You are paying ") + amountText(payment.amount_request) + QStringLiteral(" to ") +
           payment.vender_name;
}

QString partyLabel(const QString& poWoFlag) {
    return poWoFlag == u"1" ? QStringLiteral("Contractor") : QStringLiteral("Vendor");
}

QString changeMessage(const QString& paymentStatus) {
    if (paymentStatus == u"1")
        return QStringLiteral("Payment approved successfully.");
    if (paymentStatus == u"3")
        return QStringLiteral("Payment has been hold.");
    return QStringLiteral("Payment has been declined.");
}

// The list comes in by value, so the caller's rows keep their order.
QList<Payment> sortedByCompany(QList<Payment> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Payment& a, const Payment& b) {
        return QString::compare(a.vender_name, b.vender_name, Qt::CaseSensitive) < 0;
    });
    return rows;
}

} // namespace PaymentRequestedRules
