#pragma once

#include "core/json_record.h"

namespace get_purchase_order_preview {

// The purchase order as the service drew it; only its presence is required.
struct PoPreview {
    QString content;
    Text subject;
    template <class Io> void io(Io& f) {
        f.requiredText("content", content);
        f.text("subject", subject);
    }
};

struct ResponseGetPoPreviewHtml {
    PoPreview po_preview;
    Text error_code;
    Text msg;
    Text filePath; // the address of the folder that holds the temporary PDF
    Text fileName;
    template <class Io> void io(Io& f) {
        f.requiredObject("po_preview", po_preview);
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("filePath", filePath);
        f.text("fileName", fileName);
    }
};

struct GetPoPreviewHtml {
    ResponseGetPoPreviewHtml Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_purchase_order_preview

// The reply of "review-po-structure": where the service put the purchase order's temporary PDF.
get_purchase_order_preview::GetPoPreviewHtml getPurchaseOrderPreviewHtmlFromJson(const QByteArray& body);
