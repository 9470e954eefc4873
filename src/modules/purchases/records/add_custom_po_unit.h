#pragma once

#include "core/json_record.h"
#include "core/records/grade_description.h"

namespace add_custom_po_unit {

// Every unit of the type, the new one included, and its earlier descriptions: the grade-description shape.
using ResponseGetFinishingUnit = grade_description::ResponseGradeDescription;

struct GetFinishingUnit {
    ResponseGetFinishingUnit Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace add_custom_po_unit

// The reply of "set-grade-unit".
add_custom_po_unit::GetFinishingUnit getFinishingUnitFromJson(const QByteArray& body);
