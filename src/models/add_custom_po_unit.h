/*
 * Models the reply to adding a unit: an outer object whose Response holds a result code, a message
 * and two lists. Each io template pairs members with JSON keys for whichever reader or writer is
 * passed in. Response and both lists use the required forms, unlike the plain text fields.
 */
#pragma once

#include "models/grade_description.h"
#include "utils/json_record.h"

namespace add_custom_po_unit {

using get_purchase_order_default_request::FinishingUnit;
using grade_description::SimilarDescription;

struct ResponseGetFinishingUnit {
    Text error_code;
    Text msg;
    QList<FinishingUnit> finishing_unit; // every unit of the type, the new one included
    QList<SimilarDescription> similar_description;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("finishing_unit", finishing_unit);
        f.requiredList("similar_description", similar_description);
    }
};

struct GetFinishingUnit {
    ResponseGetFinishingUnit Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace add_custom_po_unit

// The reply of "set-grade-unit".
add_custom_po_unit::GetFinishingUnit getFinishingUnitFromJson(const QByteArray& body);
