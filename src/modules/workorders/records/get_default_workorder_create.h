/*
 * Maps the reply that fills the first step of a work order onto typed records. Each record names
 * its keys once, in an io template that takes either a JsonReader or a JsonWriter, so reading and
 * writing cannot drift apart. The tree runs from the Response envelope to the work types and the
 * companies under each.
 */
#pragma once

#include <QJsonValue>
#include <type_traits>

#include "core/json_parser.h"
#include "core/json_record.h"

namespace get_default_workorder_create {

// A list kept as it came: it must be a JSON array.
inline void requiredValues(JsonReader& f, const char* key, QJsonValue& v) {
    // The value is read first and judged after: [] passes, while null or an object throws an error
    // that names the key.
    f.value(key, v);
    if (!v.isArray())
        throw ParseError(QString::fromLatin1(key) + QStringLiteral(": a list is needed"));
}
// This overload checks nothing; it lets one io template call requiredValues in both directions,
// with the argument type choosing.
inline void requiredValues(JsonWriter& f, const char* key, const QJsonValue& v) {
    f.value(key, v);
}

struct ProjectList {
    Text project_id;
    Text towar_id;
    Text project_name;
    Text developer_id;
    template <class Io> void io(Io& f) {
        f.text("project_id", project_id);
        f.text("towar_id", towar_id);
        f.text("project_name", project_name);
        f.text("developer_id", developer_id);
    }
};

struct CompanyList {
    Text company_name;
    Text company_id;
    Text project_id_fk;
    template <class Io> void io(Io& f) {
        f.text("company_name", company_name);
        f.text("company_id", company_id);
        f.text("project_id_fk", project_id_fk);
    }
};

// One work type (consultant) or skill (contractor) with the companies that offer it.
struct GradeList {
    Text grader_name;
    Text grade_id;
    Text company_id_fk;
    Text project_id_fk;
    // Companies of this one work type; the reply's own company_list is separate.
    QList<CompanyList> company_list;
    template <class Io> void io(Io& f) {
        f.text("grader_name", grader_name);
        f.text("grade_id", grade_id);
        f.text("company_id_fk", company_id_fk);
        f.text("project_id_fk", project_id_fk);
        f.requiredList("company_list", company_list, ListRule::NullFails);
    }
};

struct ResponseWorkorderCreate {
    Text error_code;
    Text msg;
    QList<ProjectList> project_list;
    QList<GradeList> grade_list;
    QList<CompanyList> company_list;
    // Kept as raw JSON, since only its being an array is checked here.
    QJsonValue grade_unit;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("project_list", project_list, ListRule::NullFails);
        f.requiredList("grade_list", grade_list, ListRule::NullFails);
        f.requiredList("company_list", company_list, ListRule::NullFails);
        requiredValues(f, "grade_unit", grade_unit);
    }
};

struct GetDefaultWorkorderCreate {
    ResponseWorkorderCreate Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_default_workorder_create

using get_default_workorder_create::GetDefaultWorkorderCreate;
using get_default_workorder_create::ResponseWorkorderCreate;

GetDefaultWorkorderCreate getDefaultWorkorderCreateFromJson(const QByteArray& body);
