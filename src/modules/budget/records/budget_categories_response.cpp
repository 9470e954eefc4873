/*
 * Builds the raw-material categories record from a response body through parseBody.
 */
#include "modules/budget/records/budget_categories_response.h"

ProjectBudgetCategories projectBudgetCategoriesFromJson(const QByteArray& body) {
    return parseBody<ProjectBudgetCategories>(body);
}
