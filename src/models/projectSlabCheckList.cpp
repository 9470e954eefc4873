/*
 * Turns the bytes of a reply into ProjectSlabCheckList through parseBody.
 */
#include "models/projectSlabCheckList.h"

ProjectSlabCheckList projectSlabCheckListFromJson(const QByteArray& body) {
    return parseBody<ProjectSlabCheckList>(body);
}
