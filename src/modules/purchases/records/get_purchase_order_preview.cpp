/*
 * Passes the body to parseBody, which fills the preview record.
 */
#include "modules/purchases/records/get_purchase_order_preview.h"

get_purchase_order_preview::GetPoPreviewHtml getPurchaseOrderPreviewHtmlFromJson(const QByteArray& body) {
    return parseBody<get_purchase_order_preview::GetPoPreviewHtml>(body);
}
