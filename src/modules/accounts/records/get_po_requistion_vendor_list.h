#pragma once

#include "core/json_record.h"

// The vendors that can be asked for a quote on one order.
namespace get_po_requistion_vendor_list {

struct VenderList {
    Text select_id;
    Text select_name;
    Text send_status; // "1": a quote request went out already
    template <class Io> void io(Io& f) {
        f.text("select_id", select_id);
        f.text("select_name", select_name);
        f.text("send_status", send_status);
    }
};

struct ResponseGetPoRequistionForm {
    Text error_code;
    Text msg;
    QList<VenderList> vender_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("vender_list", vender_list);
    }
};

struct GetPoRequistionForm {
    ResponseGetPoRequistionForm Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_po_requistion_vendor_list

using get_po_requistion_vendor_list::GetPoRequistionForm;
using get_po_requistion_vendor_list::ResponseGetPoRequistionForm;

// The reply of "po-requisition".
GetPoRequistionForm getPoRequistionFormFromJson(const QByteArray& body);
