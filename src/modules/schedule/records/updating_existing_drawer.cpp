/*
 * Parses the body of the reply to saving an item.
 */
#include "modules/schedule/records/updating_existing_drawer.h"

UpdateExistingDrawer updateExistingDrawerFromJson(const QByteArray& body) {
    return parseBody<UpdateExistingDrawer>(body);
}
