/*
 * Describes the reply to creating an item as an outer record around one optional Response. The
 * io() templates tie each JSON key to its field.
 */
#pragma once

#include <QList>
#include <optional>

#include "modules/schedule/records/ws_get_pms_structure.h"

namespace add_pms_response {

// The reply to creating an item: the schedule's dates after it, the items it moved and the new item.
struct ResponseAddPmsResponse {
    Text error_code;
    // Both dates are optional, so check them before use.
    std::optional<QDate> pms_start_date;
    std::optional<QDate> pms_end_date;
    Text msg;
    QList<PmsPtr> change_data;
    // A list, though findRecAndAdd in FetchApiProvider appends just its first item.
    QList<PmsPtr> added_pms_list;
    // The strings are the reply's keys: a field can be renamed freely, a string can't.
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        schedule_dates::optionalDate(f, "pms_start_date", pms_start_date);
        schedule_dates::optionalDate(f, "pms_end_date", pms_end_date);
        f.text("msg", msg);
        ws_get_pms_structure::sharedList(f, "change_data", change_data);
        ws_get_pms_structure::sharedList(f, "added_pms_list", added_pms_list);
    }
};

struct AddPmsResponse {
    std::optional<ResponseAddPmsResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace add_pms_response

using add_pms_response::AddPmsResponse;
using add_pms_response::ResponseAddPmsResponse;

AddPmsResponse addPmsResponseFromJson(const QByteArray& body);
