#pragma once

#include <QList>
#include <QString>
#include <optional>

// One chosen plot as the plot map hands it on: its unit id, name, area and floor number.
struct PlotChoice {
    QString flat_id;
    QString flat_name;
    QString flat_area;
    QString floor_number;
};
using PlotChoices = QList<PlotChoice>;

namespace SalesRules {
// The choice's "flat_id" values joined by "," without blanks.
QString choiceIds(const PlotChoices& choice);
// The sum of the chosen areas, exact in hundredths ("350.5", "350.0"); nullopt when one does not read.
std::optional<QString> choiceArea(const PlotChoices& choice);
} // namespace SalesRules
