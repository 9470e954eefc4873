/*
 * Parses a reply body into the typed preview of an order.
 */
#include "core/records/get_po_preview_html.h"

get_po_preview_html::GetPoPreviewHtml getPoPreviewHtmlFromJson(const QByteArray& body) {
    return parseBody<get_po_preview_html::GetPoPreviewHtml>(body);
}
