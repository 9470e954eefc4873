/*
 * Turns the body of a buyer list reply into its record.
 */
#include "core/records/get_project_buyer_list.h"

get_project_buyer_list::Wsgetprojectbuyerlist wsgetprojectbuyerlistFromJson(const QByteArray& body) {
    return parseBody<get_project_buyer_list::Wsgetprojectbuyerlist>(body);
}
