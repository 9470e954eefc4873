/*
 * Parses the JSON body of a reply into GetFlatTemplateAfter through the shared parseBody template.
 */
#include "modules/bookingforms/records/get_template_flat_sell_after.h"

get_template_flat_sell_after::GetFlatTemplateAfter getFlatTemplateAfterFromJson(const QByteArray& body) {
    return parseBody<get_template_flat_sell_after::GetFlatTemplateAfter>(body);
}
