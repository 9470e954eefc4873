/*
 * Takes the body as a QString and parses it into getprojectlist.
 */
#include "models/get_project_list.h"

getprojectlist getprojectlistFromJson(const QString& body) {
    return parseBody<getprojectlist>(body);
}
