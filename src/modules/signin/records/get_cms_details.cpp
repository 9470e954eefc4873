/*
 * Turns the body of a CMS reply into its record through the shared parser.
 */
#include "modules/signin/records/get_cms_details.h"

GetCmsDetails getCmsDetailsFromJson(const QByteArray& body) {
    return parseBody<GetCmsDetails>(body);
}
