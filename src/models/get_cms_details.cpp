/*
 * Takes the body as a QString and parses it into GetCmsDetails.
 */
#include "models/get_cms_details.h"

GetCmsDetails getCmsDetailsFromJson(const QString& body) {
    return parseBody<GetCmsDetails>(body);
}
