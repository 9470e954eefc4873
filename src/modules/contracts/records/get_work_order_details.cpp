/*
 * Reads the body of a work order details reply into its records through parseBody.
 */
#include "modules/contracts/records/get_work_order_details.h"

GetWorkOrderDetails getWorkOrderDetailsFromJson(const QByteArray& body) {
    return parseBody<GetWorkOrderDetails>(body);
}
