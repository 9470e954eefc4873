/*
 * Parses a cash-flow reply body into its nested records.
 */
#include "modules/bookings/records/get_cashflow_details.h"

get_cashflow_details::GetCashFlow getCashFlowFromJson(const QByteArray& body) {
    return parseBody<get_cashflow_details::GetCashFlow>(body);
}
