#pragma once

#include "core/records/get_challan_po_order_list.h"

// The challans of a purchase order, read from the operation the supplies screens read them from.
namespace get_po_viewchallan {

using ChallanReportList = get_challan_po_order_list::ChallanReportList;
using ResponseGetPoViewChallan = get_challan_po_order_list::ResponseGetPoChallanList;
using GetPoViewChallan = get_challan_po_order_list::GetPoChallanList;

} // namespace get_po_viewchallan

using get_po_viewchallan::GetPoViewChallan;
using get_po_viewchallan::ResponseGetPoViewChallan;

GetPoViewChallan getPoViewChallanFromJson(const QByteArray& body);
