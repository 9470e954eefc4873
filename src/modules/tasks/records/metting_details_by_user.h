/*
 * Describes the reply with a meeting's details as two nested records, the outer one wrapping an
 * optional Response. Each record names its keys once, in an io template, so one list of keys
 * serves whichever Io type is passed in.
 */
#pragma once

#include <QJsonArray>
#include <QList>

#include "modules/tasks/records/get_meeting_id.h"

namespace metting_details_by_user {

using get_meeting_id::MettingDatum;

struct MettingDetailsByUserResponse {
    Text error_code;
    Text msg;
    Text total_task_pending;
    QList<MettingDatum> metting_data; // the meeting asked for, first
    QJsonArray order_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.numberText("total_task_pending", total_task_pending);
        f.list("metting_data", metting_data);
        get_meeting_id::anyList(f, "order_list", order_list);
    }
};

struct MettingDetailsByUser {
    // Optional, so it has to be tested before the fields inside are read.
    std::optional<MettingDetailsByUserResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace metting_details_by_user

using metting_details_by_user::MettingDetailsByUser;
using metting_details_by_user::MettingDetailsByUserResponse;

MettingDetailsByUser mettingDetailsByUserFromJson(const QByteArray& body);
