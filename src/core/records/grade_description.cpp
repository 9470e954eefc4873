/*
 * Reads raw bytes into a record with two required lists.
 */
#include "core/records/grade_description.h"

GradeDescription gradeDescriptionFromJson(const QByteArray& body) {
    return parseBody<GradeDescription>(body);
}
