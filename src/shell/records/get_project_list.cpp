/*
 * Decodes the project-list reply by handing its raw bytes to parseBody.
 */
#include "shell/records/get_project_list.h"

getprojectlist getprojectlistFromJson(const QByteArray& body) {
    return parseBody<getprojectlist>(body);
}
