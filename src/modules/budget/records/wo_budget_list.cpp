/*
 * Builds the contract lines record from a response body through parseBody.
 */
#include "modules/budget/records/wo_budget_list.h"

WoBudgetList woBudgetListFromJson(const QByteArray& body) {
    return parseBody<WoBudgetList>(body);
}
