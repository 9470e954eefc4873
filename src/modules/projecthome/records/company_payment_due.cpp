/*
 * Turns the body of a payment-due reply into its record.
 */
#include "modules/projecthome/records/company_payment_due.h"

CompanyPaymentDue companyPaymentDueFromJson(const QByteArray& body) {
    return parseBody<CompanyPaymentDue>(body);
}
