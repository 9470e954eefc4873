/*
 * Declares a budget page for one statutory head, keeping the head's id and the last details reply.
 */
#pragma once

#include <optional>

#include "models/budget_statutory_details.h"
#include "ui/views/budget/ui/budget_page.h"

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
    // Starts empty, which tells "no reply yet" from a reply without payments.
    std::optional<ResponseBudgetStatutoryDetailsResponse> m_reply;
};
