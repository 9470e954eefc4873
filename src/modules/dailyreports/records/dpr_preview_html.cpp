/*
 * Turns the body of a preview reply into its record.
 */
#include "modules/dailyreports/records/dpr_preview_html.h"

DprPreviewHtml dprPreviewHtmlFromJson(const QByteArray& body) {
    return parseBody<DprPreviewHtml>(body);
}
