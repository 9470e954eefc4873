/*
 * Holds the stateless rules behind the budget pages: reading amounts, judging overruns, wording
 * shares and choosing the cards to show. Amounts are compared through above, on which the share
 * and overrun functions build, so they agree on when a line is over.
 */
#include "modules/budget/budget_rules.h"

#include <algorithm>

#include "core/number_format.h"

Q_LOGGING_CATEGORY(lcBudget, "kelmaren.budget", QtWarningMsg)

namespace BudgetRules {

namespace {
const QString kNotANumber = QStringLiteral("--");

QString percent(double share) {
    return fixedDecimals(share, 2) + u'%';
}
} // namespace

// A missing or unreadable amount counts as 0 in calculations; money tells the two apart when
// displaying them.
double amount(const Text& text) {
    if (!text)
        return 0;
    return parseNumber(*text).value_or(0);
}

QString money(const Text& text) {
    // Unreadable text shows "--", while a missing amount is formatted as 0.
    if (text && !parseNumber(*text))
        return kNotANumber;
    return money(amount(text));
}

QString money(double value) {
    return formatToIndianStandard(value);
}

bool approved(const Text& status) {
    return status == QLatin1String("2");
}

QString cardTitle(int position) {
    static const QString titles[] = {QStringLiteral("Raw Materials"), QStringLiteral("Contracts"),
                                     QStringLiteral("Statutory Cost"), QStringLiteral("Raw Materials Over Budget"),
                                     QStringLiteral("Contracts Over Budget")};
    return position >= 0 && position < 5 ? titles[position] : QString();
}

QList<int> shownCards(const QList<Text>& titles, const Statuses& statuses) {
    // The two over-budget cards depend on the same statuses as their plain counterparts.
    const Text* enabling[] = {&statuses.budget, &statuses.contract, &statuses.statutory, &statuses.budget,
                              &statuses.contract};
    QList<int> shown;
    for (int position = 0; position < 5 && position < titles.size(); ++position)
        if (titles.at(position) == cardTitle(position) && approved(*enabling[position]))
            shown << position;
    return shown;
}

// No value means content can be shown. Approval is tested first, so one approved status outweighs
// missing ones; with none approved, a missing status gives an empty message instead of the review
// text.
std::optional<QString> contentMessage(const Statuses& statuses) {
    if (approved(statuses.budget) || approved(statuses.contract) || approved(statuses.statutory))
        return std::nullopt;
    for (const Text* s : {&statuses.budget, &statuses.contract, &statuses.statutory})
        if (s->value_or(QString()).isEmpty())
            return QString();
    return QStringLiteral("Budget is under review and yet to be approved.");
}

bool above(double spent, double estimate) {
    // Comparing in hundredths keeps tiny floating-point remainders from counting as an overrun.
    return toHundredths(spent) > toHundredths(estimate);
}

// Once over, the ratio turns round: 400 spent against 300 gives 75, the estimate's part of the
// spending, while 75 against 300 gives 25.
double calValue(double spent, double estimate) {
    if (above(spent, estimate))
        return 100 - (1 - safeRatio(estimate, spent)) * 100;
    return safeRatio(spent, estimate) * 100;
}

// Expects a share from calValue. An over share of 75 gives a fill of 0.75, the text "100%" and the
// overrun "25.00%".
ShareLook shareLook(double share, bool over) {
    ShareLook look;
    look.over = over;
    look.fill = std::clamp(share / 100, 0.0, 1.0);
    look.text = over ? QStringLiteral("100%") : percent(share);
    if (over)
        look.overrun = percent(100 - share);
    return look;
}

bool rawOver(double estimate, double purchased) {
    // A zero estimate is never over, however much was purchased.
    return above(purchased, estimate) && toHundredths(estimate) != 0;
}

bool contractOverBudget(double estimate, double paid) {
    return toHundredths(estimate) > 0 && above(paid, estimate);
}

double calculatePercentage(double estimate, double paid) {
    if (toHundredths(estimate) <= 0)
        return 0;
    return calculatePercentageText(estimate, paid);
}

// Returns a fraction, not a percentage: an estimate of 400 with 500 paid gives 0.8. It is 0 when
// nothing is overrun.
double calculatePercentageText(double estimate, double paid) {
    if (!above(paid, estimate))
        return 0;
    return 1 - (100 - safeRatio(estimate, paid) * 100) / 100;
}

ShareLook contractOverBudgetLook(double estimate, double paid) {
    ShareLook look;
    look.over = contractOverBudget(estimate, paid);
    look.text = look.over ? QStringLiteral("100% ") : QStringLiteral("0% ");
    look.fill = std::clamp(calculatePercentage(estimate, paid), 0.0, 1.0);
    // Turns the fraction back into a percentage, so 0.8 becomes " 20.00%".
    if (look.over)
        look.overrun = u' ' + percent(100 - calculatePercentageText(estimate, paid) * 100);
    return look;
}

QString bracket(double spent, double estimate) {
    return u'(' + money(spent - estimate) + u')';
}

} // namespace BudgetRules
