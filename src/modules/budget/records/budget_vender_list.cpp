/*
 * Builds the vendors record from a response body through parseBody.
 */
#include "modules/budget/records/budget_vender_list.h"

budget_vender_list::BudgetVenderList budgetVenderListFromJson(const QByteArray& body) {
    return parseBody<budget_vender_list::BudgetVenderList>(body);
}
