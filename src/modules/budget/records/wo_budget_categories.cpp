/*
 * Builds the contract categories record from a response body through parseBody.
 */
#include "modules/budget/records/wo_budget_categories.h"

WoBudgetCategories woBudgetCategoriesFromJson(const QByteArray& body) {
    return parseBody<WoBudgetCategories>(body);
}
