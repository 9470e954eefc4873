/*
 * Mirrors the nesting of the service's JSON answer: Response holds the message and file fields
 * and, inside it, the document's subject and content. Each io() pairs a key with its member, and
 * the Io passed in decides what happens to them.
 */
#pragma once

#include <optional>

#include "core/json_record.h"

// The booking document the service draws up before a sale is booked.
namespace get_sale_booking_preview {

struct BeforeSellTemplate {
    Text subject;
    Text content;
    template <class Io> void io(Io& f) {
        f.text("subject", subject);
        f.text("content", content);
    }
};

struct ResponseWebgetSalePreview {
    Text msg;
    Text error_code;
    // Optional, so test it before reading the subject or content.
    std::optional<BeforeSellTemplate> before_sell_template;
    Text filePath;
    Text fileName;
    template <class Io> void io(Io& f) {
        f.text("msg", msg);
        f.text("error_code", error_code);
        f.object("before_sell_template", before_sell_template);
        f.text("filePath", filePath);
        f.text("fileName", fileName);
    }
};

struct WebgetSalePreview {
    std::optional<ResponseWebgetSalePreview> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_sale_booking_preview

get_sale_booking_preview::WebgetSalePreview webgetSalePreviewFromJson(const QByteArray& body);
