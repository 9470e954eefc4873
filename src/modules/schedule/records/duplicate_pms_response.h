/*
 * Describes the reply to duplicating an item: a status, a message and the copies, inside an
 * optional Response.
 */
#pragma once

#include <QList>
#include <optional>

#include "modules/schedule/records/ws_get_pms_structure.h"

namespace duplicatePmsResponse {

// The reply to duplicating an item: the copies, each with its subtree in `details`.
struct ResponseDuplicatePmsResponse {
    Text error_code;
    Text msg;
    // Names no target parent; applyDuplicated takes that node as a separate argument.
    QList<PmsPtr> final_data;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        ws_get_pms_structure::sharedList(f, "final_data", final_data);
    }
};

struct DuplicatePmsResponse {
    // Stays optional so that a missing reply differs from one with no copies.
    std::optional<ResponseDuplicatePmsResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace duplicatePmsResponse

using duplicatePmsResponse::DuplicatePmsResponse;
using duplicatePmsResponse::ResponseDuplicatePmsResponse;

DuplicatePmsResponse duplicatePmsResponseFromJson(const QByteArray& body);
