/*
 * Describes the reply to deleting an item: a status, a message and the moved items, inside an
 * optional Response.
 */
#pragma once

#include <QList>
#include <optional>

#include "modules/schedule/records/ws_get_pms_structure.h"

namespace delete_pms_response {

// The reply to deleting an item: the items whose dates the deletion moved.
struct ResponseDeletePmsResponse {
    Text error_code;
    Text msg;
    // Holds no list of removed items; the caller passes the deleted node to applyDeleted itself.
    QList<PmsPtr> change_data;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        ws_get_pms_structure::sharedList(f, "change_data", change_data);
    }
};

struct DeletePmsResponse {
    // Can be empty, so test it before reading any field.
    std::optional<ResponseDeletePmsResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace delete_pms_response

using delete_pms_response::DeletePmsResponse;
using delete_pms_response::ResponseDeletePmsResponse;

DeletePmsResponse deletePmsResponseFromJson(const QByteArray& body);
