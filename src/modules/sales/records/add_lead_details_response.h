/*
 * Describes the reply to saving a lead as a Response object around a code and a message. One io
 * per struct names its JSON keys.
 */
#pragma once

#include <optional>

#include "core/json_record.h"

// The answer to a saved lead.
namespace add_lead_details_response {

struct ResponseAddLeadDetailsResponse {
    Text error_code;
    Text msg;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
    }
};

struct AddLeadDetailsResponse {
    // Optional, so check it before reading error_code.
    std::optional<ResponseAddLeadDetailsResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace add_lead_details_response

add_lead_details_response::AddLeadDetailsResponse addLeadDetailsResponseFromJson(const QByteArray& body);
