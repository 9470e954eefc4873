/*
 * Maps the account deactivation reply onto two nested records whose io templates name the JSON
 * keys.
 */
#pragma once

#include "core/json_record.h"

namespace submit_deactivate_account {

struct ResponseSubmitDeactivateAccount {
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

struct SubmitDeactivateAccount {
    // Held by value and read with requiredObject, so readers need no presence check for it; the
    // fields inside are read with text.
    ResponseSubmitDeactivateAccount Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace submit_deactivate_account

using submit_deactivate_account::ResponseSubmitDeactivateAccount;
using submit_deactivate_account::SubmitDeactivateAccount;

SubmitDeactivateAccount submitDeactivateAccountFromJson(const QByteArray& body);
