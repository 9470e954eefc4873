/*
 * Turns the raw JSON body into the typed member records.
 */
#include "modules/tasks/records/get_all_members_by_project.h"

GetAllMembersByProject getAllMembersByProjectFromJson(const QByteArray& body) {
    return parseBody<GetAllMembersByProject>(body);
}
