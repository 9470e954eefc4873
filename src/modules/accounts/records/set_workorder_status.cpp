/*
 * Hands the body of the reply to parseBody, which fills the record.
 */
#include "modules/accounts/records/set_workorder_status.h"

set_workorder_status::SetWorkOrderStatus getSetWorkOrderStatusFromJson(const QByteArray& body) {
    return parseBody<set_workorder_status::SetWorkOrderStatus>(body);
}
