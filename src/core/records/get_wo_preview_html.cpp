/*
 * Fills the nested reply record from raw bytes through parseBody.
 */
#include "core/records/get_wo_preview_html.h"

get_wo_preview_html::GetWoPreviewHtml getWoPreviewHtmlFromJson(const QByteArray& body) {
    return parseBody<get_wo_preview_html::GetWoPreviewHtml>(body);
}
