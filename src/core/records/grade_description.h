#pragma once

#include "core/json_record.h"
#include "core/records/get_purchase_order_default_request.h"

namespace grade_description {

using get_purchase_order_default_request::FinishingUnit;

// A description used before with a requirement type.
struct SimilarDescription {
    Text trans_grade_type_name;
    template <class Io> void io(Io& f) { f.text("trans_grade_type_name", trans_grade_type_name); }
};

struct ResponseGradeDescription {
    Text error_code;
    Text msg;
    QList<FinishingUnit> finishing_unit;
    QList<SimilarDescription> similar_description;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("finishing_unit", finishing_unit);
        f.requiredList("similar_description", similar_description);
    }
};

struct GradeDescription {
    ResponseGradeDescription Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace grade_description

using grade_description::GradeDescription;
using grade_description::ResponseGradeDescription;

// The reply of "get-grade-by-description": the units and earlier descriptions of a requirement type.
GradeDescription gradeDescriptionFromJson(const QByteArray& body);
