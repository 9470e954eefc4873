/*
 * Turns the bytes of a reply into GradeDescription through parseBody.
 */
#include "models/grade_description.h"

GradeDescription gradeDescriptionFromJson(const QByteArray& body) {
    return parseBody<GradeDescription>(body);
}
