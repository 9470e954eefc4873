/*
 * Parses a brochure list reply into its record.
 */
#include "modules/sales/records/brochure_plan.h"

brochure_plan::BrochurePlan brochurePlanFromJson(const QByteArray& body) {
    return parseBody<brochure_plan::BrochurePlan>(body);
}
