#pragma once

#include <QList>
#include <optional>

#include "core/records/project_budget_response.h"
#include "modules/budget/budget_page.h"

class DateRangeFilter;
class QScrollArea;
class QVBoxLayout;
class TapCard;

// The budget of a project and tower: whether it is approved, up to five cards with their cost lines, the totals
// and the live cost per square foot, for a date range and a tower chosen here. Each card opens its details;
// when they close, the summary is fetched again.
class BudgetScreen final : public BudgetPage {
    Q_OBJECT
public:
    explicit BudgetScreen(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchProjectBudget();
    void redraw();
    QWidget* budgetCard(int position, const FinalBudgetResult& result, bool hasLines);
    void openCard(const FinalBudgetResult& result);
    void selectTowarModal();
    void redrawTotals();

    std::optional<ProjectBudgetResponse> m_reply;
    QList<FinalBudgetResult> m_results;
    QList<project_budget_response::TowarList> m_towers;
    BudgetRules::Statuses m_statuses;
    QString m_towerLabel = QStringLiteral("All Tower");
    // The tower in use: its id is sent, its name handed to the screens the cards open.
    QString m_towarId;
    QString m_towerName;
    int m_expanded = -1;
    bool m_totalsExpanded = false;

    TapCard* m_towerRow;
    AppText* m_towerText;
    DateRangeFilter* m_dates;
    QScrollArea* m_scroll;
    QWidget* m_totals;
};
