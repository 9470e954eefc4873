/*
 * Works out role choices and texts from a project list reply without reading or writing
 * preferences. A login type that has to be stored is handed back in the result, and the caller
 * writes it.
 */
#include "shell/projectlist/project_list_rules.h"

#include <algorithm>

namespace ProjectListRules {

namespace {
// An absent flag and any text but exactly "1" both count as not set.
bool isOne(const Text& t) {
    return t && *t == u"1";
}
} // namespace

// With consultant and contractor set, nothing picked and "contractor" stored, segment 1 is
// selected and nothing is to be stored. With "developer" stored instead, segment 0 is selected and
// "consultant" is to be stored.
RoleChoice chooseRole(const getprojectlistResponse& reply, const QString& stored, const QString& chosen, int previous) {
    RoleChoice out;
    const std::pair<const Text*, const char*> table[] = {
        {&reply.is_developer, "developer"}, {&reply.is_consultant, "consultant"}, {&reply.is_contractor, "contractor"}};
    for (const auto& [flag, role] : table) {
        if (isOne(*flag)) {
            out.labels << QString::fromLatin1(role).toUpper();
            out.roles << QString::fromLatin1(role);
        }
    }
    if (out.roles.size() == 1) {
        out.store = out.roles.first();
        return out;
    }
    // No role at all: both lists are empty and the stored login type is left alone.
    if (!out.several())
        return out;
    out.selected = previous;
    if (chosen.isEmpty()) {
        // A page built afresh continues with the role stored earlier rather than overwriting it.
        const qsizetype at = out.roles.indexOf(stored);
        if (at >= 0) {
            out.selected = static_cast<int>(at);
        } else {
            out.selected = 0;
            out.store = out.roles.first();
        }
    } else if (const qsizetype at = out.roles.indexOf(chosen); at >= 0) {
        out.selected = static_cast<int>(at);
    }
    // Keeps a previous segment within a shorter list: 2 becomes 1 when two roles are left.
    out.selected = std::clamp(out.selected, 0, static_cast<int>(out.roles.size()) - 1);
    return out;
}

QString projectTitle(const get_project_list::ProjectDetails& project) {
    const QString name = project.project_name.value_or(QString());
    const QString place = project.place_name.value_or(QString());
    // "Block A" in "North" gives "Block A, North", or just "Block A" when there is a tower or no
    // place.
    if (!project.tower_name.isEmpty() || place.isEmpty())
        return name;
    return name + u", " + place;
}

QString menuFlag(const Text& flag) {
    return isOne(flag) ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace ProjectListRules
