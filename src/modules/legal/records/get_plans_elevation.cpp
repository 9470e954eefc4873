/*
 * Turns a reply body into GetPlansElevation through the shared parseBody template.
 */
#include "modules/legal/records/get_plans_elevation.h"

get_plans_elevation::GetPlansElevation getPlansElevationFromJson(const QByteArray& body) {
    return parseBody<get_plans_elevation::GetPlansElevation>(body);
}
