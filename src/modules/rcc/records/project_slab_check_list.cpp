/*
 * Turns the body of a slab checklist reply into a ProjectSlabCheckList via parseBody.
 */
#include "modules/rcc/records/project_slab_check_list.h"

ProjectSlabCheckList projectSlabCheckListFromJson(const QByteArray& body) {
    return parseBody<ProjectSlabCheckList>(body);
}
