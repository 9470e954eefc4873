/*
 * Describes the preview reply as two nested records, each with an io template that pairs a JSON
 * key with the member it fills.
 */
#pragma once

#include <optional>

#include "core/json_record.h"

namespace dpr_preview_html {

// The service's preview of a report: a temporary PDF at filePath + "/" + fileName.
struct ResponseDprPreviewHtml {
    Text error_code;
    Text msg;
    Text dpr_html;
    // PreviewDPRScreen joins this and fileName into the PDF's address, and reads a null in either
    // as empty text.
    Text filePath;
    Text fileName;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("dpr_html", dpr_html);
        f.text("filePath", filePath);
        f.text("fileName", fileName);
    }
};

struct DprPreviewHtml {
    std::optional<ResponseDprPreviewHtml> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace dpr_preview_html

using dpr_preview_html::DprPreviewHtml;
using dpr_preview_html::ResponseDprPreviewHtml;

DprPreviewHtml dprPreviewHtmlFromJson(const QByteArray& body);
