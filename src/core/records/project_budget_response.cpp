/*
 * Parses reply bytes into a budget whose Response may be empty.
 */
#include "core/records/project_budget_response.h"

ProjectBudget projectBudgetFromJson(const QByteArray& body) {
    return parseBody<ProjectBudget>(body);
}
