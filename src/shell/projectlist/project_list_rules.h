#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "shell/records/get_project_list.h"

namespace ProjectListRules {

// The segments a user with these role flags sees, and which one is chosen.
struct RoleChoice {
    QStringList labels;           // "DEVELOPER", "CONSULTANT", "CONTRACTOR" for the flags that are "1"
    QStringList roles;            // their login types, index for index
    int selected = 0;             // the segment shown as chosen
    std::optional<QString> store; // the login type to store, when it changes
    bool several() const { return roles.size() > 1; }
};

// `stored`: the stored loginType; `chosen`: the role the user picked on this page ("" before any pick);
// `previous`: the segment chosen before this reply.
RoleChoice chooseRole(const getprojectlistResponse& reply, const QString& stored, const QString& chosen, int previous);

// The name the project home is opened with: the project's, with ", " and the place when it has no tower.
QString projectTitle(const get_project_list::ProjectDetails& project);

// "1" for a flag the service set to "1", "0" for anything else.
QString menuFlag(const Text& flag);

} // namespace ProjectListRules
