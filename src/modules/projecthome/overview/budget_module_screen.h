#pragma once

#include <QList>

#include "core/json_record.h"
#include "core/project_scope.h"
#include "modules/projecthome/overview/module_openers.h"
#include "modules/projecthome/overview/overview_card.h"
#include "modules/projecthome/records/get_over_buget_view.h"
#include "modules/projecthome/records/get_over_view.h"

class QChartView;
class QListView;

// The "BUDGET" card: a half doughnut of the share spent, the total budget and spent, the raw-material and
// contract tables (a figure above its estimate in red), the items over budget; "View More" opens the budget.
class BudgetModuleScreen final : public OverviewCard {
    Q_OBJECT
public:
    // scope: the overview's project id, towarId, project name and tower name.
    BudgetModuleScreen(const Text& spentPercentage, const Text& totalBudget, const Text& totalSpent,
                       const QList<get_over_view::ContractOverBudget>& rawMaterialOverBudget,
                       const QList<get_over_view::ContractOverBudget>& contractOverBudget,
                       const QList<get_over_buget_view::PoBudgetList>& rawMaterialLines,
                       const QList<get_over_buget_view::WoBudgetList>& contractLines, const ProjectScope& scope,
                       const ModuleRoutes::Open& open, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The raw-material table, and the contract table, for the card's width basis.
    QWidget* RawmaterialCont(const QList<get_over_buget_view::PoBudgetList>& lines);
    QWidget* ContractsCont(const QList<get_over_buget_view::WoBudgetList>& lines);
    QWidget* overBudgetLists(const QList<get_over_view::ContractOverBudget>& rawMaterial,
                             const QList<get_over_view::ContractOverBudget>& contract);
    void place();
    bool wide() const;

    QWidget* m_stage;
    QChartView* m_chart;
    QWidget* m_percent;
    QWidget* m_totals;
    QWidget* m_lower;
    QList<QListView*> m_overBudgetViews;
};
