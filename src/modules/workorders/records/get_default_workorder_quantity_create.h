/*
 * Maps the JSON of work orders by quantity: the reply that fills the first step, the item rows
 * that are sent, and the reply to adding a custom unit. It resembles the plain work order reply,
 * but here each work type brings its own typed units. A separate namespace lets both sets use
 * names such as ProjectList and GradeList, and the using lines at the end export just the names
 * needed outside.
 */
#pragma once

#include <QJsonValue>

#include "core/json_record.h"

namespace get_default_workorder_quantity_create {

struct ProjectList {
    Text project_id;
    Text towar_id;
    Text project_name;
    Text developer_id;
    template <class Io> void io(Io& f) {
        f.text("project_id", project_id);
        f.text("towar_id", towar_id);
        f.text("project_name", project_name);
        f.text("developer_id", developer_id);
    }
};

struct CompanyList {
    Text company_id;
    Text company_name;
    template <class Io> void io(Io& f) {
        f.text("company_id", company_id);
        f.text("company_name", company_name);
    }
};

// One unit of measure of a work type.
struct GradeUnit {
    Text unit_id;
    Text unit_name;
    template <class Io> void io(Io& f) {
        f.text("unit_id", unit_id);
        f.text("unit_name", unit_name);
    }
};

struct GradeList {
    Text grade_id;
    Text grader_name;
    Text company_id_fk;
    QList<CompanyList> company_list;
    // The first step keeps these with the chosen type and hands them on in the order for a
    // contractor's rows.
    QList<GradeUnit> grade_unit;
    template <class Io> void io(Io& f) {
        f.text("grade_id", grade_id);
        f.text("grader_name", grader_name);
        f.text("company_id_fk", company_id_fk);
        f.requiredList("company_list", company_list, ListRule::NullFails);
        f.requiredList("grade_unit", grade_unit, ListRule::NullFails);
    }
};

struct ResponseWorkorderQuantity {
    Text error_code;
    Text msg;
    QList<ProjectList> project_list;
    QList<GradeList> grade_list;
    QList<CompanyList> company_list;
    // Raw JSON beside the typed units inside grade_list; it must still be an array.
    QJsonValue grade_unit;
    // Defined in the source file and instantiated there for JsonReader and JsonWriter.
    template <class Io> void io(Io& f);
};

struct GetDefaultWorkorderQuantityCreate {
    ResponseWorkorderQuantity Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

// One item row of a work order by quantity; the rows' list is sent as wo_arr_data.
struct QtyWoItems {
    // The figures stay text in memory, as typed into the form, and pass through numberText; the
    // remaining fields pass through textOrEmpty. Members are plain QString here, not Text as in
    // the reply records.
    QString wo_unit;
    QString casting_unit;
    QString wo_quantity;
    QString wo_unit_price;
    QString total_amount;
    QString wo_casting_for;
    // A default-constructed row, such as the one the items view starts with, therefore carries the
    // id "0" and not an empty text.
    QString id = QStringLiteral("0");
    QString selectedUnitId;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("wo_unit", wo_unit);
        f.textOrEmpty("casting_unit", casting_unit);
        f.numberText("wo_quantity", wo_quantity);
        f.numberText("wo_unit_price", wo_unit_price);
        f.numberText("total_amount", total_amount);
        f.textOrEmpty("wo_casting_for", wo_casting_for);
        f.textOrEmpty("id", id);
        f.textOrEmpty("selectedUnitId", selectedUnitId);
    }
};

// The reply of a custom unit: every unit of the work type after the addition.
struct ResponseAddCustomUnit {
    Text error_code;
    Text msg;
    QList<GradeUnit> grade_unit;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        // Read with list, where the first step's reply uses requiredList with NullFails for its
        // units.
        f.list("grade_unit", grade_unit);
    }
};

struct AddCustomUnit {
    ResponseAddCustomUnit Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_default_workorder_quantity_create

using get_default_workorder_quantity_create::AddCustomUnit;
using get_default_workorder_quantity_create::GetDefaultWorkorderQuantityCreate;
using get_default_workorder_quantity_create::GradeUnit;
using get_default_workorder_quantity_create::QtyWoItems;
using get_default_workorder_quantity_create::ResponseAddCustomUnit;
using get_default_workorder_quantity_create::ResponseWorkorderQuantity;

GetDefaultWorkorderQuantityCreate getDefaultWorkorderQuantityCreateFromJson(const QByteArray& body);
AddCustomUnit addCustomUnitFromJson(const QByteArray& body);
