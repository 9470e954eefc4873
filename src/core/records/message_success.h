/*
 * Maps a reply that carries just an error code and a message inside a required "Response" object,
 * with io templates naming the keys for whichever Io type visits.
 */
#pragma once

#include "core/json_record.h"

namespace message_success {

struct ResponseMessageSuccess {
    Text error_code;
    Text msg;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
    }
};

struct MessageSuccess {
    ResponseMessageSuccess Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace message_success

using message_success::MessageSuccess;
using message_success::ResponseMessageSuccess;

MessageSuccess messageSuccessFromJson(const QByteArray& body);
