/*
 * Parses one page of the broker list into its record.
 */
#include "modules/sales/records/get_broker_list.h"

get_broker_list::GetBrokerList getBrokerListFromJson(const QByteArray& body) {
    return parseBody<get_broker_list::GetBrokerList>(body);
}
