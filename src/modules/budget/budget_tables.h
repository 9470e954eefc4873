#pragma once

#include <QList>
#include <QString>

#include "core/records/project_budget_response.h"
#include "modules/budget/budget_lines.h"
#include "modules/budget/budget_page.h"
#include "modules/budget/records/budget_categories_response.h"
#include "modules/budget/records/budget_vender_list.h"
#include "modules/budget/records/contract_budget_list.h"
#include "modules/budget/records/project_budget_list.h"
#include "modules/budget/records/wo_budget_categories.h"
#include "modules/budget/records/wo_budget_list.h"

// The categories of one budget (raw materials or contracts), driven by the table of their differences.
class CategoriesPage : public BudgetPage {
    Q_OBJECT
public:
    enum class Kind { RawMaterial, Contract };

protected:
    CategoriesPage(Kind kind, const ProjectScope& scope, const QList<ArrBudgetCost>& costLines);
    void initState() override;

private:
    // One category as the table shows it.
    struct Category {
        QString id;
        QString name;
        QString estimate;
        QString spentTop; // contracts: the awarded amount above the paid one
        QString spent;
        QString overrun; // contracts: "(Rs …)" when paid lies above the estimate
    };
    void fetchProjectBudgetCategories();
    void redraw();
    void openLines(const QString& budgetTypeId, const QString& title);

    Kind m_kind;
    QList<ArrBudgetCost> m_costLines;
    QList<Category> m_categories;
};

// The budget lines of a category, or the lines over budget, of either budget, driven by one table.
class LinesPage : public BudgetPage {
    Q_OBJECT
public:
    enum class Kind { RawMaterial, Contract };

protected:
    LinesPage(Kind kind, bool overBudget, const ProjectScope& scope, const QString& budgetTypeId, const QString& title);
    void initState() override;

private:
    void fetchProjectBudgetList();
    void redraw();
    void openRaw(const project_budget_list::BudgetList& line);
    void openContract(const wo_budget_list::BudgetWoList& line);

    Kind m_kind;
    bool m_overBudget;
    QString m_budgetTypeId;
    QString m_title;
    std::optional<ProjectBudgetListResponse> m_raw;
    std::optional<WoBudgetListResponse> m_contract;
};

// The vendors of a raw-material line or the contractors of a contract line, driven by one table.
class VendorsPage : public BudgetPage {
    Q_OBJECT
protected:
    VendorsPage(const ProjectScope& scope, const QString& gradeId, const project_budget_list::BudgetList& line,
                const Text& estTotal, const Text& purchaseAmount, double costToIncur, const Text& overBudget);
    VendorsPage(const ProjectScope& scope, const QString& budgetTypeId, const wo_budget_list::BudgetWoList& line,
                const Text& overBudget, const Text& budgetWoId, const Text& budgetWoType);
    void initState() override;

private:
    void build();
    void fetchProjectBudgeVendertList();
    void redraw();

    bool m_contract;
    QString m_id; // grade id, or the line's category id
    std::optional<project_budget_list::BudgetList> m_rawLine;
    std::optional<wo_budget_list::BudgetWoList> m_contractLine;
    Text m_estTotal;
    Text m_purchaseAmount;
    double m_costToIncur = 0;
    Text m_overBudget;
    Text m_budgetWoId;
    Text m_budgetWoType;
    QWidget* m_summaryHolder = nullptr;
    std::optional<budget_vender_list::BudgetVenderListResponse> m_vendors;
    std::optional<ContractBudgetListResponse> m_contractors;
};
