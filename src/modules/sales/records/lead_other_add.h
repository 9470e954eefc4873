#pragma once

#include <optional>

#include "core/json_record.h"

// The reply to a custom lost reason or Rera area: the service's id of the new option.
namespace lead_other_add {

struct LaedOtherAddResponse {
    Text error_code;
    Text msg;
    std::optional<double> id; // a JSON number
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.number("id", id);
    }
};

struct LaedOtherAdd {
    std::optional<LaedOtherAddResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace lead_other_add

lead_other_add::LaedOtherAdd laedOtherAddFromJson(const QByteArray& body);
