/*
 * Builds the raw-material lines record from a response body through parseBody.
 */
#include "modules/budget/records/project_budget_list.h"

ProjectBudgetList projectBudgetListFromJson(const QByteArray& body) {
    return parseBody<ProjectBudgetList>(body);
}
