/*
 * Describes one page of buyers as a Response object with result texts, a list and an offset kept
 * as text. The io templates pair the members with their JSON keys. Response is optional, so it
 * must be tested before the list is read.
 */
#pragma once

#include <QList>
#include <optional>

#include "models/get_broker_details.h"
#include "utils/json_record.h"

// A page of the buyers behind one figure of the cash-flow table.
namespace case_flow_buyer_list {

struct CaseFlowBuyerListResponse {
    Text error_code;
    Text msg;
    QList<get_broker_details::FlatBuyerRequest> project_buyer_details_list;
    Text offset;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("project_buyer_details_list", project_buyer_details_list);
        f.text("offset", offset);
    }
};

struct CaseFlowBuyerList {
    std::optional<CaseFlowBuyerListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace case_flow_buyer_list

case_flow_buyer_list::CaseFlowBuyerList caseFlowBuyerListFromJson(const QByteArray& body);
