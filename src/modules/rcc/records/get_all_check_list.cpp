/*
 * Parses a reply body into the checklist records, starting at GetAllCheckList.
 */
#include "modules/rcc/records/get_all_check_list.h"

GetAllCheckList getAllCheckListFromJson(const QByteArray& body) {
    return parseBody<GetAllCheckList>(body);
}
