/*
 * Turns a reply body into its record through the shared parseBody template.
 */
#include "modules/workorders/records/get_default_workorder_create.h"

GetDefaultWorkorderCreate getDefaultWorkorderCreateFromJson(const QByteArray& body) {
    return parseBody<GetDefaultWorkorderCreate>(body);
}
