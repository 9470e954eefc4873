#pragma once

#include <optional>

#include "modules/budget/budget_page.h"
#include "modules/budget/records/statutory_response.h"

// The statutory heads of a project and tower with their paid shares and totals. The last two arguments are not
// read.
class StatutoryCostScreen final : public BudgetPage {
    Q_OBJECT
public:
    StatutoryCostScreen(const ProjectScope& scope, const QString& unused1, const QString& unused2);

protected:
    void initState() override;

private:
    void fetchProjectBudgetList();
    void redraw();

    std::optional<ResponseBudgetStatutoryResponse> m_reply;
};
