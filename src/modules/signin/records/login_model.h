/*
 * Holds the reply to the request for a sign-in code, an optional "Response" with five texts.
 */
#pragma once

#include <optional>

#include "core/json_record.h"

namespace login_model {

struct Response {
    Text error_code;
    Text status;
    Text msg;
    Text request_id;
    Text user_type;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("status", status);
        f.text("msg", msg);
        f.text("request_id", request_id);
        f.text("user_type", user_type);
    }
};

// Without "Response" the reply is neither a success nor a failure.
struct LoginOtpRequest {
    // The type is written with its namespace because the member takes the same name, which would
    // otherwise change its meaning inside the struct.
    std::optional<login_model::Response> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace login_model

using login_model::LoginOtpRequest;

LoginOtpRequest loginModelFromJson(const QByteArray& body);
