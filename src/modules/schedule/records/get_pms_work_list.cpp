/*
 * Parses the body of the work order reply into its records.
 */
#include "modules/schedule/records/get_pms_work_list.h"

getPmsWorkList::GetPmsWorkList getPmsWorkListFromJson(const QByteArray& body) {
    return parseBody<getPmsWorkList::GetPmsWorkList>(body);
}
