/*
 * Turns a plot choice into the joined ids and the summed area that requests and booking forms
 * take.
 */
#include "modules/sales/plot_choice.h"

#include <QStringList>

#include "core/rules/sales_rules.h"

namespace SalesRules {

QString choiceIds(const PlotChoices& choice) {
    QStringList ids;
    for (const PlotChoice& c : choice)
        ids << c.flat_id;
    return ids.join(u',');
}

std::optional<QString> choiceArea(const PlotChoices& choice) {
    ChosenArea sum;
    // One unreadable area gives up the whole sum, never a partial total.
    for (const PlotChoice& c : choice)
        if (!sum.choose(c.flat_id, c.flat_area))
            return std::nullopt;
    return sum.text();
}

} // namespace SalesRules
