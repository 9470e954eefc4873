#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "modules/schedule/records/get_pms_project.h"

// The set-up form's rules: the template name's check, which row carries the choice mark, the pickers' bounds.
namespace SetupRules {

// The message under "Template Name :", "" when the name passes. Only the built-in names are compared, trimmed
// and in lower case; the template in use takes any name.
QString templateNameError(const QString& name, const std::optional<ProjectDefaultLsit>& chosen,
                          const QList<ProjectDefaultLsit>& builtIn);
// Whether `row` shows the check: the chosen template, or before any choice the one in use.
bool isChosen(const ProjectDefaultLsit& row, const std::optional<ProjectDefaultLsit>& chosen);

struct Bounds {
    QDate first;
    QDate last;
    QDate initial;
};
// The start picker: up to the chosen end; it opens on today, brought into its range.
Bounds startBounds(const std::optional<QDate>& end, const QDate& today);
// The end picker: from the chosen start; it opens on today when that lies after the start, else on the start.
Bounds endBounds(const std::optional<QDate>& start, const QDate& today);

} // namespace SetupRules
