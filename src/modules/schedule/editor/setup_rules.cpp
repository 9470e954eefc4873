/*
 * Rules without state for a set-up form: each takes the values it judges, an unset choice or date
 * being an empty optional, and gives back a message, a mark or a date range. A result therefore
 * holds only for the values passed in.
 */
#include "modules/schedule/editor/setup_rules.h"

#include <algorithm>

#include "modules/schedule/records/schedule_dates.h"

namespace SetupRules {

QString templateNameError(const QString& name, const std::optional<ProjectDefaultLsit>& chosen,
                          const QList<ProjectDefaultLsit>& builtIn) {
    if (chosen && chosen->selected_flag == QLatin1String("1"))
        return {};
    if (name.isEmpty())
        return QStringLiteral("(Template Name Cannot Be Empty)");
    const QString mine = name.trimmed().toLower();
    for (const ProjectDefaultLsit& t : builtIn)
        if (t.project_pms_name.value_or(QString()).trimmed().toLower() == mine)
            return QStringLiteral("Please write unique name");
    return {};
}

bool isChosen(const ProjectDefaultLsit& row, const std::optional<ProjectDefaultLsit>& chosen) {
    const bool noChoice = !chosen || !chosen->mst_project_pms_id;
    return (noChoice && row.selected_flag == QLatin1String("1")) ||
           (chosen && chosen->mst_project_pms_id == row.mst_project_pms_id);
}

Bounds startBounds(const std::optional<QDate>& end, const QDate& today) {
    const QDate first = schedule_dates::kEarly;
    // An end before the first day would turn the range round, and std::clamp needs its low bound
    // no greater than its high one, so such an end is ignored.
    const QDate last = end && *end >= first ? *end : schedule_dates::kLate;
    return {first, last, std::clamp(today, first, last)};
}

Bounds endBounds(const std::optional<QDate>& start, const QDate& today) {
    const QDate first = start && *start <= schedule_dates::kLate ? *start : schedule_dates::kEarly;
    const QDate last = schedule_dates::kLate;
    // With a start of 10 May, the picker opens on 10 May when today is 3 May, and on 20 May when
    // today is 20 May.
    const QDate initial = !start || today > *start ? today : *start;
    return {first, last, std::clamp(initial, first, last)};
}

} // namespace SetupRules
