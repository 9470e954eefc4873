/*
 * Maps the uploaded challans of an order between JSON and typed records. getPoChallanListFromJson
 * fills GetPoChallanList, whose Response holds the status texts and the challan list. Both nested
 * levels are read through the required calls, so they are plain members and not optionals.
 */
#pragma once

#include <QDateTime>
#include <QList>

#include "core/json_date_time.h"
#include "core/json_record.h"

namespace get_challan_po_order_list {

// One uploaded challan of an order.
struct ChallanReportList {
    Text po_challan_report_id;
    Text order_id_fk;
    Text po_challan_remarks;
    Text po_challan_report; // the stored file name
    Text po_challan_status;
    QDateTime po_challan_updated_at;
    QDateTime po_challan_cretated_at;
    template <class Io> void io(Io& f) {
        f.text("po_challan_report_id", po_challan_report_id);
        f.text("order_id_fk", order_id_fk);
        f.text("po_challan_remarks", po_challan_remarks);
        f.text("po_challan_report", po_challan_report);
        f.text("po_challan_status", po_challan_status);
        // Both times go through the required helper into plain QDateTime members, so there is no
        // optional to test, unlike the dates of the booking records.
        requiredDateTimeField(f, "po_challan_updated_at", po_challan_updated_at);
        requiredDateTimeField(f, "po_challan_cretated_at", po_challan_cretated_at);
    }
};

struct ResponseGetPoChallanList {
    Text error_code;
    Text msg;
    QList<ChallanReportList> challan_report_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("challan_report_list", challan_report_list);
    }
};

struct GetPoChallanList {
    ResponseGetPoChallanList Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_challan_po_order_list

using get_challan_po_order_list::GetPoChallanList;
using get_challan_po_order_list::ResponseGetPoChallanList;

GetPoChallanList getPoChallanListFromJson(const QByteArray& body);
