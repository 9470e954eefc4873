/*
 * Describes the reply to a typed code: an optional "Response" with a result, a message, a user
 * type and a list of users. The namespace and the outer record share one name, so the record can't
 * be lifted into the global scope and callers write both parts.
 */
#pragma once

#include <optional>

#include "core/json_record.h"

namespace verifyotp {

// The four plain strings are read with requiredText; the Text fields may be absent, and a reader
// has to choose a fallback for them.
struct UserDetails {
    QString user_id;
    QString mobile_no;
    QString user_name;
    Text company_id;
    Text company_name;
    Text user_profile;
    Text desingnation;
    Text profile_img;
    QString user_type;
    template <class Io> void io(Io& f) {
        f.requiredText("user_id", user_id);
        f.requiredText("mobile_no", mobile_no);
        f.requiredText("user_name", user_name);
        f.text("company_id", company_id);
        f.text("company_name", company_name);
        f.text("user_profile", user_profile);
        f.text("desingnation", desingnation);
        f.text("profile_img", profile_img);
        f.requiredText("user_type", user_type);
    }
};

struct verifyotpResponse {
    Text error_code;
    Text msg;
    QList<UserDetails> user_details;
    // Optional here so that a failure reply without it still shows its message; a success needs it.
    Text user_type;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("user_details", user_details);
        f.text("user_type", user_type);
    }
};

struct verifyotp {
    std::optional<verifyotpResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace verifyotp

verifyotp::verifyotp verifyotpFromJson(const QByteArray& body);
