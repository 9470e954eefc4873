#pragma once

#include "core/json_record.h"

namespace set_workorder_status {

struct ResponseSetWorkOrderStatus {
    Text error_code;
    Text msg;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
    }
};

struct SetWorkOrderStatus {
    ResponseSetWorkOrderStatus Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace set_workorder_status

// The reply of "set-contractor-wo-status": whether the work order's new state was taken.
set_workorder_status::SetWorkOrderStatus getSetWorkOrderStatusFromJson(const QByteArray& body);
