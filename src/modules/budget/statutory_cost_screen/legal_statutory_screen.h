/*
 * Declares a budget page that keeps one statutory head's id, sends it with the details request and
 * draws the reply's payments as rows with four totals.
 */
#pragma once

#include <optional>

#include "modules/budget/budget_page.h"
#include "modules/budget/records/budget_statutory_details.h"

// The payments booked against one statutory head.
class LegalStatutoryScreen final : public BudgetPage {
    Q_OBJECT
public:
    LegalStatutoryScreen(const ProjectScope& scope, const QString& transStatutoryId, const QString& headName);

protected:
    void initState() override;

private:
    void fetchProjectBudgeVendertList();
    void redraw();

    QString m_transStatutoryId;
    std::optional<ResponseBudgetStatutoryDetailsResponse> m_reply;
};
