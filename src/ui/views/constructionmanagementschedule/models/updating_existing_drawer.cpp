/*
 * Parses a reply body into an UpdateExistingDrawer through the parseBody template.
 */
#include "ui/views/constructionmanagementschedule/models/updating_existing_drawer.h"

UpdateExistingDrawer updateExistingDrawerFromJson(const QByteArray& body) {
    return parseBody<UpdateExistingDrawer>(body);
}
