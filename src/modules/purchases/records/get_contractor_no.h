/*
 * Describes the reply that lists a contractor's work orders. Each record's io method pairs JSON
 * keys with members, and parseBody goes through it from GetContractorNo down to the single WoList
 * entries.
 */
#pragma once

#include <QList>

#include "core/json_record.h"

namespace get_contractor_no {

// One work order of a contractor.
struct WoList {
    Text work_order_number;
    Text work_order_id;
    template <class Io> void io(Io& f) {
        f.text("work_order_number", work_order_number);
        f.text("work_order_id", work_order_id);
    }
};

struct ResponseGetContractorNo {
    Text error_code;
    Text msg;
    QList<WoList> wo_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("wo_list", wo_list);
    }
};

// The outer shell of the reply; "Response" has to be present, while the fields within it are not
// marked as required.
struct GetContractorNo {
    ResponseGetContractorNo Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_contractor_no

using get_contractor_no::GetContractorNo;
using get_contractor_no::ResponseGetContractorNo;

GetContractorNo getContractorNoFromJson(const QByteArray& body);
