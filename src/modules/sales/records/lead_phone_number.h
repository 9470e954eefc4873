#pragma once

#include <optional>

#include "core/json_record.h"

// The answer to whether a phone number is already a lead of the project ("error_code" "2").
namespace lead_phone_number {

struct ResponseLeadPhoneNumberResponse {
    Text error_code;
    Text msg;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
    }
};

struct LeadPhoneNumberResponse {
    std::optional<ResponseLeadPhoneNumberResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace lead_phone_number

lead_phone_number::LeadPhoneNumberResponse leadPhoneNumberResponseFromJson(const QByteArray& body);
