/*
 * Parses a buyer page using the shared project buyer list types.
 */
#include "modules/sales/records/case_flow_buyer_list.h"

case_flow_buyer_list::CaseFlowBuyerList caseFlowBuyerListFromJson(const QByteArray& body) {
    return parseBody<case_flow_buyer_list::CaseFlowBuyerList>(body);
}
