/*
 * Reads the body of a contractor payments reply into its records through parseBody.
 */
#include "modules/contracts/records/get_contractor_payments.h"

GetContractorPayments getContractorPaymentsFromJson(const QByteArray& body) {
    return parseBody<GetContractorPayments>(body);
}
