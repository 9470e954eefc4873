/*
 * Builds the team screen without a parent, so the caller must take ownership.
 */
#include "modules/signin/signin_openers.h"

#include "modules/signin/team_list_view.h"

namespace SigninOpeners {

QWidget* teamList(const ProjectScope& scope) {
    return new TeamListView(scope);
}

} // namespace SigninOpeners
