#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <optional>

#include "core/json_record.h"

Q_DECLARE_LOGGING_CATEGORY(lcBudget)

// What the budget screens work out from the service's amount texts. An amount that is absent counts as 0; one
// that is not a decimal number shows "--" and counts as 0 too, so no text shows "nan", "inf" or "null".
namespace BudgetRules {

// The amount's number: 0 when absent or not a decimal number.
double amount(const Text& text);
// "Rs 12,34,567.50" for a number (absent: "Rs 0.00"), "--" for a text that is not a decimal number.
QString money(const Text& text);
QString money(double value);

// A budget status means approved when it is "2".
bool approved(const Text& status);

// The three statuses of the summary, in the order of the cards they enable.
struct Statuses {
    Text budget;
    Text contract;
    Text statutory;
};
// The title a card must carry at each of the five positions.
QString cardTitle(int position);
// The positions (0 to 4) whose cards stand, for the titles of the results in reply order.
QList<int> shownCards(const QList<Text>& titles, const Statuses& statuses);
// The centred text in place of the cards: none while cards may stand (a status is approved), "" while any
// status is empty (also before the first reply), else the under-review message.
std::optional<QString> contentMessage(const Statuses& statuses);

// The spent figure lies above the estimate, compared in hundredths.
bool above(double spent, double estimate);
// The share of a line in per cent (calValue): the estimate as a share of what was spent when that is above
// it, else what was spent as a share of the estimate; a share in an estimate of 0 is 0.
double calValue(double spent, double estimate);

// What a line row shows beside its name: the share text, the bar (0 to 1, red when over) and the overrun.
struct ShareLook {
    QString text;
    double fill = 0;
    bool over = false;
    QString overrun; // red; "" when not over
};
// "100%" and the overrun when over, else the share with two decimals.
ShareLook shareLook(double share, bool over);
// A raw-material line is over when its purchases lie above an estimate that is not 0.
bool rawOver(double estimate, double purchased);

// The contract over-budget row: over when the paid amount lies above a positive estimate.
bool contractOverBudget(double estimate, double paid);
// The bar's fill: 0 unless over, then the estimate as a share of what was paid.
double calculatePercentage(double estimate, double paid);
// The fraction behind the overrun text: 0 unless the paid amount lies above the estimate.
double calculatePercentageText(double estimate, double paid);
// The over-budget row's label ("100% " or "0% "), fill and red text (" 20.00%").
ShareLook contractOverBudgetLook(double estimate, double paid);

// "(Rs 300.00)": the part of the spent figure above the estimate.
QString bracket(double spent, double estimate);

} // namespace BudgetRules
