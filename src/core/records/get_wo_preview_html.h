#pragma once

#include "core/json_record.h"

namespace get_wo_preview_html {

struct ResponseGetWoPreviewHtml {
    Text error_code;
    Text msg;
    QString wo_pdf; // "" when absent
    QString wo_file_name;
    Text signature_upload;
    Text show_accounts;
    Text wo_order_html;
    Text wo_status;
    Text filePath; // the folder of the generated PDF
    Text fileName;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.textOrEmpty("wo_pdf", wo_pdf);
        f.textOrEmpty("wo_file_name", wo_file_name);
        f.text("signature_upload", signature_upload);
        f.text("show_accounts", show_accounts);
        f.text("wo_order_html", wo_order_html);
        f.text("wo_status", wo_status);
        f.text("filePath", filePath);
        f.text("fileName", fileName);
    }
};

struct GetWoPreviewHtml {
    ResponseGetWoPreviewHtml Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_wo_preview_html

// The reply of "get-wo-structure": where the service put the work order's generated PDF.
get_wo_preview_html::GetWoPreviewHtml getWoPreviewHtmlFromJson(const QByteArray& body);
