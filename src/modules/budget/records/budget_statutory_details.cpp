/*
 * Builds the statutory payments record from a response body through parseBody.
 */
#include "modules/budget/records/budget_statutory_details.h"

BudgetStatutoryDetailsResponse budgetStatutoryDetailsResponseFromJson(const QByteArray& body) {
    return parseBody<BudgetStatutoryDetailsResponse>(body);
}
