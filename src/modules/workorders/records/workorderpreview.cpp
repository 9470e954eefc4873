/*
 * Turns a preview reply body into its record through parseBody.
 */
#include "modules/workorders/records/workorderpreview.h"

Workorderpreview workorderpreviewFromJson(const QByteArray& body) {
    return parseBody<Workorderpreview>(body);
}
