/*
 * Turns the bytes of a reply into ProjectBudgetList through parseBody.
 */
#include "models/project_budget_list.h"

ProjectBudgetList projectBudgetListFromJson(const QByteArray& body) {
    return parseBody<ProjectBudgetList>(body);
}
