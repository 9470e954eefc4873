/*
 * Turns the body of a sales dashboard reply into its record.
 */
#include "core/records/get_sale_management_main.h"

get_sale_management_main::GetProjectBuyerInventory getProjectBuyerInventoryFromJson(const QByteArray& body) {
    return parseBody<get_sale_management_main::GetProjectBuyerInventory>(body);
}
