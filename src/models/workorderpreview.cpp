/*
 * Turns the bytes of a reply into Workorderpreview through parseBody.
 */
#include "models/workorderpreview.h"

Workorderpreview workorderpreviewFromJson(const QByteArray& body) {
    return parseBody<Workorderpreview>(body);
}
