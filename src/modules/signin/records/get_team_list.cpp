/*
 * Turns the body of a team reply into its record through the shared parser.
 */
#include "modules/signin/records/get_team_list.h"

GetTeamList getTeamListFromJson(const QByteArray& body) {
    return parseBody<GetTeamList>(body);
}
