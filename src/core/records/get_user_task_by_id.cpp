/*
 * Turns the body of a user task reply into its record.
 */
#include "core/records/get_user_task_by_id.h"

GetUserTaskById getUserTaskByIdFromJson(const QByteArray& body) {
    return parseBody<GetUserTaskById>(body);
}
