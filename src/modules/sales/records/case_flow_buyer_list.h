#pragma once

#include "core/records/get_project_buyer_list.h"

// A page of the buyers behind one figure of the cash-flow table: the project buyer list's reply, key for key.
namespace case_flow_buyer_list {

using CaseFlowBuyerListResponse = get_project_buyer_list::ResponseWsgetprojectbuyerlist;
using CaseFlowBuyerList = get_project_buyer_list::Wsgetprojectbuyerlist;

} // namespace case_flow_buyer_list

case_flow_buyer_list::CaseFlowBuyerList caseFlowBuyerListFromJson(const QByteArray& body);
