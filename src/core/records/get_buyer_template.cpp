/*
 * Parses a reply body into the typed record of payment templates.
 */
#include "core/records/get_buyer_template.h"

get_buyer_template::Webgetbuyertemplate webgetbuyertemplateFromJson(const QByteArray& body) {
    return parseBody<get_buyer_template::Webgetbuyertemplate>(body);
}
