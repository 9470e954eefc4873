/*
 * Builds the statutory heads record from a response body through parseBody.
 */
#include "modules/budget/records/statutory_response.h"

BudgetStatutoryResponse budgetStatutoryResponseFromJson(const QByteArray& body) {
    return parseBody<BudgetStatutoryResponse>(body);
}
