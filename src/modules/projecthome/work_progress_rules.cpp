/*
 * Picks the entries to show from a reply and reads their set-up state.
 */
#include "modules/projecthome/work_progress_rules.h"

namespace WorkProgressRules {

QList<ProjectStructure> activeEntries(const ProjectManagementResponse& reply) {
    QList<ProjectStructure> out;
    for (const ProjectStructure& entry : reply.project_structure)
        if (entry.is_active == QLatin1String("1"))
            out << entry;
    return out;
}

bool setupDone(const ProjectStructure& entry) {
    // Anything but "1" counts as not done, a missing value included.
    return entry.is_setup_done == QLatin1String("1");
}

} // namespace WorkProgressRules
