/*
 * Builds the contractors record from a response body through parseBody.
 */
#include "modules/budget/records/contract_budget_list.h"

ContractBudgetList contractBudgetListFromJson(const QByteArray& body) {
    return parseBody<ContractBudgetList>(body);
}
