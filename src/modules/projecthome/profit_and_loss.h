#pragma once

#include <QList>
#include <optional>

#include "core/project_scope.h"
#include "modules/projecthome/overview/module_openers.h"
#include "modules/projecthome/records/profit_loss_response.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class QVBoxLayout;

// The profit-and-loss statement of a project and tower: the service's cost and sales lines, and the gross
// result with its figure per square foot. The cost box leads to the budget once it is approved, the sales box
// to the sales dashboard.
class ProfitAndLoss final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name and tower name.
    explicit ProfitAndLoss(const ProjectScope& scope, QWidget* parent = nullptr);

    void setRoutes(ModuleRoutes routes) { m_routes = std::move(routes); }

protected:
    void initState() override;

private:
    void fetchProfitLoss();
    void redraw();
    void openBudget();
    QWidget* box(const QString& heading, const QList<profit_loss_response::InventryCostly>& lines,
                 std::function<void()> onTap);

    ProjectScope m_scope;
    ModuleRoutes m_routes;
    PageScaffold m_frame;
    std::optional<profit_loss_response::BudgetDetails> m_budgetDetails;
    QList<profit_loss_response::InventryCostly> m_projectCostly;
    QList<profit_loss_response::InventryCostly> m_inventrySales;
    QList<profit_loss_response::InventryCostly> m_results;
    QWidget* m_content;
    QVBoxLayout* m_boxes;
    QWidget* m_band;
};
