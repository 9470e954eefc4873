/*
 * Holds the reply to a file upload: a status, a message and the name the file was stored under.
 * Response goes through requiredObject and is held by value, while its fields are Texts that can
 * be empty.
 */
#pragma once

#include "core/json_record.h"

namespace upload_permission_response {

struct UploadPermissionDiagraMResponseResponse {
    Text error_code;
    Text msg;
    Text document_name; // the stored name of the uploaded file
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("document_name", document_name);
    }
};

struct UploadPermissionDiagraMResponse {
    UploadPermissionDiagraMResponseResponse Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace upload_permission_response

upload_permission_response::UploadPermissionDiagraMResponse
uploadPermissionDiagraMResponseFromJson(const QByteArray& body);
