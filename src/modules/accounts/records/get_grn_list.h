/*
 * Maps the reply's JSON keys to C++ members. Each record's io template names its keys once, and
 * the Io object passed in decides how the values move; parsing starts at GetGrnList and descends
 * through Response to the notes.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <optional>

#include "core/json_date_time.h"
#include "core/json_record.h"

// The goods-received notes of one purchase order.
namespace get_grn_list {

struct GrnDetail {
    Text grn_file_name;
    Text grn_sr_no;
    std::optional<QDateTime> grn_created_date;
    Text grn_id;
    Text grade_id_fk;
    Text booking_type;
    Text grade_name;
    QString challan_no;
    template <class Io> void io(Io& f) {
        f.text("grn_file_name", grn_file_name);
        f.text("grn_sr_no", grn_sr_no);
        // Dates go through a free helper instead of a member of Io, and the optional leaves room
        // for a note without one.
        dateTimeField(f, "grn_created_date", grn_created_date);
        f.text("grn_id", grn_id);
        f.text("grade_id_fk", grade_id_fk);
        f.text("booking_type", booking_type);
        f.text("grade_name", grade_name);
        f.textOrEmpty("challan_no", challan_no);
    }
};

struct ResponseGetGrnList {
    Text error_code;
    Text msg;
    QList<GrnDetail> grn_details;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("grn_details", grn_details);
    }
};

struct GetGrnList {
    // May be empty after parsing, so test it before reading the notes or the error code.
    std::optional<ResponseGetGrnList> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_grn_list

using get_grn_list::GetGrnList;
using get_grn_list::ResponseGetGrnList;

GetGrnList getGrnListFromJson(const QByteArray& body);
