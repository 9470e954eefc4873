/*
 * Turns budget records into LineRow values and builds the row widgets from them. Each LineRow
 * factory parses the amounts, decides whether the line is over budget and fills the texts and
 * colours; budgetCard then lays out the result without calculating anything. The factories differ
 * mainly in which amount they hold against the estimate and in whether red comes from the amounts
 * or from the record's flag. labelledRow is separate and works from plain label and value pairs.
 */
#include "modules/budget/budget_lines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "modules/budget/budget_page.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/widgets/share_bar.h"
#include "ui/widgets/tap_card.h"

using namespace BudgetRules;

namespace {
// A record without the flag compares unequal to this and so counts as not flagged.
const QLatin1String kFlagged("1");
} // namespace

// Whether the line is over comes from the amounts, while red comes from the flag. With an estimate
// of 200 and a purchase of 250, calValue gives 80, so the bar fills to 0.8, the text reads "100%",
// the overrun is "20.00%" and the bracket holds the difference of 50.
LineRow LineRow::rawMaterial(const project_budget_list::BudgetList& line) {
    const double e = amount(line.est_total);
    const double p = amount(line.purchase_amount);
    const bool over = rawOver(e, p);
    const bool flagged = line.over_budget_flag == kFlagged;
    LineRow row;
    row.name = line.grade_name.value_or(QString());
    row.share = shareLook(calValue(p, e), over);
    row.estimateTop = {line.budget_est_quantity.value_or(QString())};
    row.estimate = {money(line.est_total)};
    row.spentTop = {line.purchase_total_quantity.value_or(QString())};
    // Red marks one figure at most: the bracket when the line is over, otherwise the purchase
    // amount.
    row.spent = {money(line.purchase_amount), !over && flagged};
    if (over)
        row.bracket = {BudgetRules::bracket(p, e), flagged};
    return row;
}

LineRow LineRow::contract(const wo_budget_list::BudgetWoList& line) {
    const double e = amount(line.budget_wo_est_contract_value);
    const double a = amount(line.budget_wo_contract_avoided);
    // Unlike rawOver, this has no exception for a zero estimate: an awarded value of 50 against 0
    // is over, with an overrun of "100.00%".
    const bool over = above(a, e);
    LineRow row;
    row.name = line.budget_wo_name.value_or(QString());
    row.share = shareLook(calValue(a, e), over);
    row.estimate = {money(line.budget_wo_est_contract_value)};
    row.spentTop = {money(line.budget_wo_contract_avoided)};
    row.spent = {money(line.budget_wo_contract_paid)};
    if (over)
        row.bracket = {BudgetRules::bracket(a, e), true};
    return row;
}

// Judges by the paid amount, where contract judges by the awarded one; the awarded value is still
// displayed above the paid figure. The bracket follows share.over, so the two cannot disagree.
LineRow LineRow::contractOverBudget(const wo_budget_list::BudgetWoList& line) {
    const double e = amount(line.budget_wo_est_contract_value);
    const double pd = amount(line.budget_wo_contract_paid);
    LineRow row;
    row.name = line.budget_wo_name.value_or(QString());
    row.share = contractOverBudgetLook(e, pd);
    row.estimate = {money(line.budget_wo_est_contract_value)};
    row.spentTop = {money(line.budget_wo_contract_avoided)};
    row.spent = {money(line.budget_wo_contract_paid)};
    if (row.share.over)
        row.bracket = {BudgetRules::bracket(pd, e), true};
    row.bracketSmall = true;
    return row;
}

LineRow LineRow::contractorSummary(const wo_budget_list::BudgetWoList& line, const Text& totalContractCost) {
    const double e = amount(line.budget_wo_est_contract_value);
    const double a = amount(line.budget_wo_contract_avoided);
    const double pd = amount(line.budget_wo_contract_paid);
    LineRow row;
    row.name = line.budget_wo_name.value_or(QString());
    // Two comparisons meet here: the share is awarded against estimate, the over state is paid
    // against estimate. An estimate of 100 with 80 awarded and 90 paid shows "80.00%" and is not
    // over.
    row.share = shareLook(calValue(a, e), above(pd, e));
    row.estimate = {money(totalContractCost)};
    row.spent = {money(line.budget_wo_contract_paid), line.over_budget_flag == kFlagged};
    return row;
}

LineRow LineRow::statutoryHead(const statutory_response::StatutoryList& head) {
    const double e = amount(head.mst_statutory_value);
    const double p = amount(head.statutory_amount_paid);
    LineRow row;
    row.name = head.mst_statutory_name.value_or(QString());
    row.share = shareLook(calValue(p, e), above(p, e));
    row.estimate = {money(head.mst_statutory_value)};
    row.spentTop = {money(head.statutory_amount_paid)};
    // The main figure is the reply's own over-budget amount, and its colour follows the flag
    // rather than the over state computed for the bar.
    row.spent = {money(head.statutory_over_budget_amount), head.over_budget_flag == kFlagged};
    return row;
}

// Joins the texts in reading order. Empty figures are skipped so that no stray commas are read
// out.
QString LineRow::accessibleText() const {
    QStringList parts{name, share.text};
    // contractOverBudgetLook puts a space in front of its overrun, hence the trimming.
    if (!share.overrun.isEmpty())
        parts << share.overrun.trimmed();
    for (const Figure* f : {&estimateTop, &estimate, &spentTop, &spent, &bracket})
        if (!f->isEmpty())
            parts << f->text;
    return parts.join(QStringLiteral(", "));
}

namespace {
AppText* figureText(const Figure& f, const QString& name, int size = 14) {
    AppText* t =
        TableLook::text(f.text, size, f.red ? TableLook::red : QColor(Qt::black), QFont::Normal, Qt::AlignCenter);
    t->setObjectName(name);
    return t;
}

// Stacks up to three figures. Without an upper figure its rule is left out too, while the main
// figure is drawn even when empty. The bracket is read during the call and not kept.
QWidget* figureCell(const Figure& top, const Figure& main, const QString& name, const Figure* bracket = nullptr,
                    bool small = false) {
    QList<QWidget*> lines;
    if (!top.isEmpty()) {
        lines << figureText(top, name + QStringLiteral("Top"));
        lines << TableLook::thinRule();
    }
    lines << figureText(main, name);
    if (bracket && !bracket->isEmpty())
        lines << figureText(*bracket, QStringLiteral("bracketValue"), small ? 14 : 13);
    return TableLook::stacked(lines);
}
} // namespace

QWidget* budgetCard(const LineRow& row, std::function<void()> onTap) {
    // An empty function tests as false and gives a plain widget. The cast gives both branches of
    // the conditional the same type.
    QWidget* card = onTap ? static_cast<QWidget*>(tapRow(row.name, std::move(onTap))) : new QWidget;
    card->setObjectName(QStringLiteral("budgetRow"));
    card->setAccessibleDescription(TextFilter::shown(row.accessibleText(), false));

    auto* nameCell = new QWidget;
    auto* nameColumn = new QVBoxLayout(nameCell);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(4);
    AppText* name = TableLook::text(row.name, 15, Qt::black, QFont::DemiBold);
    name->setObjectName(QStringLiteral("lineName"));
    nameColumn->addWidget(name);
    auto* shareLine = new QHBoxLayout;
    shareLine->setSpacing(6);
    AppText* shareText = TableLook::text(row.share.text, 13);
    // Without wrapping, the share text stays on one line beside the bar.
    shareText->setWordWrap(false);
    shareText->setObjectName(QStringLiteral("shareText"));
    auto* bar = new ShareBar;
    bar->setObjectName(QStringLiteral("shareBar"));
    bar->setShare(row.share.fill, row.share.over);
    AppText* overrun = TableLook::text(row.share.overrun, 13, TableLook::red);
    overrun->setWordWrap(false);
    overrun->setObjectName(QStringLiteral("overrunText"));
    shareLine->addWidget(shareText);
    shareLine->addWidget(bar);
    shareLine->addWidget(overrun);
    // Keeps text, bar and overrun together at the left when the cell is wider than they are.
    shareLine->addStretch(1);
    nameColumn->addLayout(shareLine);

    TableLook::columns(
        card, nameCell, figureCell(row.estimateTop, row.estimate, QStringLiteral("estimateValue")),
        figureCell(row.spentTop, row.spent, QStringLiteral("spentValue"), &row.bracket, row.bracketSmall));
    return card;
}

// The first value names the tap target, so the most telling pair belongs first. An empty list
// gives an empty name and a row without lines.
QWidget* labelledRow(const QList<std::pair<QString, QString>>& lines, bool arrow, std::function<void()> onTap) {
    const QString main = lines.isEmpty() ? QString() : lines.first().second;
    QWidget* card = onTap ? static_cast<QWidget*>(tapRow(main, std::move(onTap))) : new QWidget;
    card->setObjectName(QStringLiteral("budgetRow"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(4);
    QStringList spoken;
    for (int i = 0; i < lines.size(); ++i) {
        auto* line = new QHBoxLayout;
        AppText* label = TableLook::text(lines.at(i).first + QStringLiteral(" : "), 14, TableLook::grey);
        label->setWordWrap(false);
        AppText* value = TableLook::text(lines.at(i).second, 14, Qt::black, QFont::DemiBold);
        value->setObjectName(QStringLiteral("rowValue"));
        line->addWidget(label);
        line->addWidget(value, 1);
        // Counting starts at 0, so this is the second line; a row with fewer than two lines gets
        // no arrow.
        if (i == 1 && arrow) {
            auto* mark = new QLabel;
            mark->setPixmap(TableLook::arrow(0).pixmap(18, 18));
            line->addWidget(mark);
        }
        column->addLayout(line);
        spoken << lines.at(i).first + QStringLiteral(": ") + lines.at(i).second;
    }
    card->setAccessibleDescription(TextFilter::shown(spoken.join(QStringLiteral(", ")), false));
    return card;
}
