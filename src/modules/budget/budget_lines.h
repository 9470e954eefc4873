#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <utility>

#include "modules/budget/budget_rules.h"
#include "modules/budget/records/contract_budget_list.h"
#include "modules/budget/records/project_budget_list.h"
#include "modules/budget/records/statutory_response.h"
#include "modules/budget/records/wo_budget_list.h"

class QWidget;

// One figure of a line row, with its colour.
struct Figure {
    QString text;
    bool red = false;
    bool isEmpty() const { return text.isEmpty(); }
};

// What a line row of the budget tables shows: the name with its share text, bar and overrun, an estimate cell
// and a spent cell, each a figure above a thin rule above another (the upper one may be absent), and the
// bracketed overrun under the spent cell.
struct LineRow {
    QString name;
    BudgetRules::ShareLook share;
    Figure estimateTop;
    Figure estimate;
    Figure spentTop;
    Figure spent;
    Figure bracket;
    bool bracketSmall = false;

    // A raw-material line (8.110's row, also the raw over-budget rows and the vendor list's summary).
    static LineRow rawMaterial(const project_budget_list::BudgetList& line);
    // A contract line: over when awarded lies above the estimate.
    static LineRow contract(const wo_budget_list::BudgetWoList& line);
    // A contract line over budget: over when paid lies above a positive estimate.
    static LineRow contractOverBudget(const wo_budget_list::BudgetWoList& line);
    // The contractor list's summary of its line: the share from awarded and estimate, over when paid lies above
    // the estimate; the contract amount is the reply's total.
    static LineRow contractorSummary(const wo_budget_list::BudgetWoList& line, const Text& totalContractCost);
    // A statutory head: over when paid lies above the estimate.
    static LineRow statutoryHead(const statutory_response::StatutoryList& head);

    // The accessible text of the row: its name and figures.
    QString accessibleText() const;
};

// Builds the row (budgetCard): a tap target when `onTap` is given, otherwise a plain row.
QWidget* budgetCard(const LineRow& row, std::function<void()> onTap);

// A row of labelled lines ("Vendor Name", value); the second line ends with a right arrow when `arrow`.
QWidget* labelledRow(const QList<std::pair<QString, QString>>& lines, bool arrow, std::function<void()> onTap);
