/*
 * Creates the team list screen for a scope, leaving its ownership to the caller.
 */
#include "ui/views/teamlist/signin_openers.h"

#include "ui/views/teamlist/team_list_view.h"

namespace SigninOpeners {

QWidget* teamList(const ProjectScope& scope) {
    return new TeamListView(scope);
}

} // namespace SigninOpeners
