#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <optional>
#include <type_traits>

#include "core/json_record.h"

namespace get_project_my_contracts {

// The attachments as read: null or absent is none (a failure when required); anything but a list of objects
// with a text "image_name" fails the parse.
std::optional<QJsonArray> checkedNoteImages(const QJsonValue& raw, const char* key, bool required);

// The attachments of a work order, kept as the objects they came as: a list of objects whose "image_name" is a
// text. Absent or null is no list unless `required`; anything else fails the parse. Written back unchanged, or
// as null when there is none.
template <class Io> void noteImageList(Io& f, const char* key, std::optional<QJsonArray>& v, bool required = false) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.value(key, v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null));
    } else {
        QJsonValue raw;
        f.value(key, raw);
        v = checkedNoteImages(raw, key, required);
    }
}
// The "image_name" of each attachment, in order ("" for one without).
QList<QString> imageNames(const std::optional<QJsonArray>& images);

struct TotalBar {
    Text total_amount;
    Text work_done;
    Text total_paid;
    Text payables;
    Text discount_amount;
    Text contractor_total_amount;
    Text contractor_work_done;
    Text contractor_total_paid;
    Text contractor_payables;
    Text contractor_discount_amount;
    Text consultant_total_amount;
    Text consultant_work_done;
    Text consultant_total_paid;
    Text consultant_payables;
    Text consultant_discount_amount;
    template <class Io> void io(Io& f) {
        f.numberText("total_amount", total_amount);
        f.text("work_done", work_done);
        f.numberText("total_paid", total_paid);
        f.numberText("payables", payables);
        f.numberText("discount_amount", discount_amount);
        f.numberText("contractor_total_amount", contractor_total_amount);
        f.text("contractor_work_done", contractor_work_done);
        f.numberText("contractor_total_paid", contractor_total_paid);
        f.numberText("contractor_payables", contractor_payables);
        f.numberText("contractor_discount_amount", contractor_discount_amount);
        f.numberText("consultant_total_amount", consultant_total_amount);
        f.text("consultant_work_done", consultant_work_done);
        f.numberText("consultant_total_paid", consultant_total_paid);
        f.numberText("consultant_payables", consultant_payables);
        f.numberText("consultant_discount_amount", consultant_discount_amount);
    }
};

// One contract row: a work order, or (wo_order_no "--") a company with all its work orders.
struct ContractList {
    Text mst_company_id;
    Text company_type;
    Text mst_company_name;
    Text grade_id;
    Text wo_order_no;
    Text wo_order_id;
    Text project_id;
    QString towar_id;
    Text est_date;
    Text project_name;
    Text contract_type;
    Text wo_type_order;
    Text dueamount;
    Text total_percentage;
    Text wo_order_count;
    QString remarks;
    Text wo_runing_status;
    std::optional<QJsonArray> upload_note_image;
    // Held in the reply's order; written with wo_runing_status before remarks.
    template <class Io> void io(Io& f) {
        f.text("mst_company_id", mst_company_id);
        f.text("company_type", company_type);
        f.text("mst_company_name", mst_company_name);
        f.text("grade_id", grade_id);
        f.text("wo_order_no", wo_order_no);
        f.text("wo_order_id", wo_order_id);
        f.text("project_id", project_id);
        f.textOrEmpty("towar_id", towar_id);
        f.text("est_date", est_date);
        f.text("project_name", project_name);
        f.text("contract_type", contract_type);
        f.text("wo_type_order", wo_type_order);
        f.numberText("dueamount", dueamount);
        f.numberText("total_percentage", total_percentage);
        f.numberText("wo_order_count", wo_order_count);
        f.text("wo_runing_status", wo_runing_status);
        f.textOrEmpty("remarks", remarks);
        noteImageList(f, "upload_note_image", upload_note_image);
    }
};

struct TowarList {
    QString towar_id;
    QString towar_name;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("towar_id", towar_id);
        f.textOrEmpty("towar_name", towar_name);
    }
};

// A project the user may pick, with its towers.
struct OrderList {
    QString id;
    QString name;
    QList<TowarList> towar_list;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("id", id);
        f.textOrEmpty("name", name);
        f.list("towar_list", towar_list);
    }
};

struct ResponseGetProjectMyContracts {
    Text error_code;
    Text msg;
    QList<ContractList> contract_lists;
    TotalBar total_bar;
    QList<OrderList> order_list;
    Text type_user;
    Text offset;
    QList<TowarList> towar_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("contract_lists", contract_lists);
        f.requiredObject("total_bar", total_bar);
        f.requiredList("order_list", order_list);
        f.text("type_user", type_user);
        f.text("offset", offset);
        f.list("towar_list", towar_list);
    }
};

struct GetProjectMyContracts {
    ResponseGetProjectMyContracts Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_project_my_contracts

using get_project_my_contracts::GetProjectMyContracts;
using get_project_my_contracts::ResponseGetProjectMyContracts;

GetProjectMyContracts getProjectMyContractsFromJson(const QByteArray& body);
