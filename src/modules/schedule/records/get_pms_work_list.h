/*
 * Holds the reply that lists the work orders a schedule item can be linked to. Reading starts at
 * GetPmsWorkList, goes through its optional Response and fills one WorkOrderList per list entry.
 * Each record names its keys once, in a templated io that works with whichever Io is passed in, so
 * a key added there takes part in reading and writing alike. The schedule item records reuse
 * WorkOrderList, so a change to it reaches them too.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

namespace getPmsWorkList {

// A work order that a schedule item can be linked to.
struct WorkOrderList {
    Text work_order_id;
    Text work_order_number;
    Text company_id_fk;
    Text mst_company_name;
    Text company_type;
    Text type_mag_id_fk;
    Text grade_type_id_fk;
    Text skill_type;
    template <class Io> void io(Io& f) {
        f.text("work_order_id", work_order_id);
        f.text("work_order_number", work_order_number);
        f.text("company_id_fk", company_id_fk);
        f.text("mst_company_name", mst_company_name);
        f.text("company_type", company_type);
        f.text("type_mag_id_fk", type_mag_id_fk);
        f.text("grade_type_id_fk", grade_type_id_fk);
        f.text("skill_type", skill_type);
    }
};

struct ResponseGetPmsWorkList {
    Text error_code;
    Text msg;
    std::optional<double> offset; // a JSON number; a text there makes the reply unreadable
    QList<WorkOrderList> work_order_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.number("offset", offset);
        f.list("work_order_list", work_order_list);
    }
};

struct GetPmsWorkList {
    // None is a possible outcome of a parse, so test it before reaching for error_code or the
    // list.
    std::optional<ResponseGetPmsWorkList> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace getPmsWorkList

getPmsWorkList::GetPmsWorkList getPmsWorkListFromJson(const QByteArray& body);
