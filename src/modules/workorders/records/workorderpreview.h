/*
 * Maps the reply that tells where a rendered work order can be found, wrapped in the Response
 * envelope that the other work order records use too.
 */
#pragma once

#include "core/json_record.h"

namespace workorderpreview {

// The service's rendering of a work order: a temporary PDF at filePath + "/" + fileName.
struct ResponseWorkorderpreview {
    Text error_code;
    Text msg;
    Text wo_pre_view;
    // Name and folder come as separate texts, so a caller has to join them with a slash.
    Text fileName;
    Text filePath;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("wo_pre_view", wo_pre_view);
        f.text("fileName", fileName);
        f.text("filePath", filePath);
    }
};

struct Workorderpreview {
    ResponseWorkorderpreview Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace workorderpreview

using workorderpreview::ResponseWorkorderpreview;
using workorderpreview::Workorderpreview;

Workorderpreview workorderpreviewFromJson(const QByteArray& body);
