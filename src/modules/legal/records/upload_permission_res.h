/*
 * Holds a reply made of a required Response with a status, a message and an optional pair of
 * expiry date and remark.
 */
#pragma once

#include <optional>

#include "core/json_record.h"

namespace upload_permission_res {

struct RemarkData {
    Text exp_date;
    Text remark;
    template <class Io> void io(Io& f) {
        f.text("exp_date", exp_date);
        f.text("remark", remark);
    }
};

struct ResponsePermissionPersionResponse {
    Text error_code;
    Text msg;
    // Optional although the Response around it is required, so a reader must test it before taking
    // the date or remark.
    std::optional<RemarkData> remark_data;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.object("remark_data", remark_data);
    }
};

struct PermissionPersionResponse {
    ResponsePermissionPersionResponse Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace upload_permission_res

upload_permission_res::PermissionPersionResponse permissionPersionResponseFromJson(const QByteArray& body);
