/*
 * Describes the reply that gives the deliveries of an order together with the contractors and
 * grades that go with them. The three lists sit side by side in ResponseGetPoChallanByOrder and
 * are linked only by ids in their entries, not by nesting. Each io method pairs the JSON keys with
 * the members, so a new field needs both a member and a line there.
 */
#pragma once

#include <QList>

#include "core/json_record.h"

namespace get_po_challan_by_order {

// One delivery recorded against an order.
struct ChalanDetail {
    Text grad_name;
    Text grad_id;
    Text chalan_type; // the vehicle number
    Text chalan_quantity;
    Text chalan_id;
    Text stock_remark;
    Text company_id;
    Text challan_no;
    Text company_name;
    Text work_order_id;
    Text work_order_number;
    Text delivery_date;
    Text casting_unit_name;
    Text casting_unit_id;
    template <class Io> void io(Io& f) {
        f.text("grad_name", grad_name);
        f.text("grad_id", grad_id);
        f.text("chalan_type", chalan_type);
        // Read with numberText, unlike its neighbours, as the quantity is a number that is kept as
        // text here.
        f.numberText("chalan_quantity", chalan_quantity);
        f.text("chalan_id", chalan_id);
        f.text("stock_remark", stock_remark);
        f.text("company_id", company_id);
        f.text("challan_no", challan_no);
        f.text("company_name", company_name);
        f.text("work_order_id", work_order_id);
        f.text("work_order_number", work_order_number);
        f.text("delivery_date", delivery_date);
        f.text("casting_unit_name", casting_unit_name);
        f.text("casting_unit_id", casting_unit_id);
    }
};

// One grade, with its unit given under three separate keys: casting_unit, casting_unit_name and
// casting_unit_id. They are read independently, so one can be missing while the others are set.
struct GradeDetail {
    Text casting_unit;
    Text grade_type_name;
    Text grade_type_id;
    Text casting_unit_name;
    Text casting_unit_id;
    template <class Io> void io(Io& f) {
        f.text("casting_unit", casting_unit);
        f.text("grade_type_name", grade_type_name);
        f.text("grade_type_id", grade_type_id);
        f.text("casting_unit_name", casting_unit_name);
        f.text("casting_unit_id", casting_unit_id);
    }
};

// One contractor. These keys carry the prefix "mst_", while a delivery names its company with
// company_id and company_name.
struct ContractorList {
    Text mst_company_id;
    Text mst_company_name;
    template <class Io> void io(Io& f) {
        f.text("mst_company_id", mst_company_id);
        f.text("mst_company_name", mst_company_name);
    }
};

struct ResponseGetPoChallanByOrder {
    Text error_code;
    Text msg;
    QList<ContractorList> contractor_list;
    QList<GradeDetail> grade_details;
    QList<ChalanDetail> chalan_details;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        // None of the three lists is marked as required, unlike the "Response" object around them.
        f.list("contractor_list", contractor_list);
        f.list("grade_details", grade_details);
        f.list("chalan_details", chalan_details);
    }
};

struct GetPoChallanByOrder {
    ResponseGetPoChallanByOrder Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_po_challan_by_order

using get_po_challan_by_order::GetPoChallanByOrder;
using get_po_challan_by_order::ResponseGetPoChallanByOrder;

GetPoChallanByOrder getPoChallanByOrderFromJson(const QByteArray& body);
