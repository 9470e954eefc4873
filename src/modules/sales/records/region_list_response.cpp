/*
 * Parses the regions of one location into their record.
 */
#include "modules/sales/records/region_list_response.h"

region_list_response::RegionListResponse regionListResponseFromJson(const QByteArray& body) {
    return parseBody<region_list_response::RegionListResponse>(body);
}
