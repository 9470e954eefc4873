#pragma once

#include <optional>

#include "core/json_record.h"

// The after-sale document the service makes for a booking request, and the reply to a decision on it.
namespace get_template_flat_sell_after {

struct ResponseGetFlatTemplateAfter {
    Text error_code;
    Text msg;
    Text after_temp_sell;
    Text filePath; // the folder address of the made PDF
    Text fileName; // its name, also the temporary file to delete
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("after_temp_sell", after_temp_sell);
        f.text("filePath", filePath);
        f.text("fileName", fileName);
    }
};

struct GetFlatTemplateAfter {
    std::optional<ResponseGetFlatTemplateAfter> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_template_flat_sell_after

get_template_flat_sell_after::GetFlatTemplateAfter getFlatTemplateAfterFromJson(const QByteArray& body);
