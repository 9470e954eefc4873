/*
 * Parses a reply body into the typed choices of a booking form.
 */
#include "core/records/get_flat_list_by_project.h"

get_flat_list_by_project::GetFlatListByProject getFlatListByProjectFromJson(const QByteArray& body) {
    return parseBody<get_flat_list_by_project::GetFlatListByProject>(body);
}
