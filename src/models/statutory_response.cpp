/*
 * Turns the bytes of a reply into BudgetStatutoryResponse through parseBody.
 */
#include "models/statutory_response.h"

BudgetStatutoryResponse budgetStatutoryResponseFromJson(const QByteArray& body) {
    return parseBody<BudgetStatutoryResponse>(body);
}
