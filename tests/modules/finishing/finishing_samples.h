/*
 * Builds the JSON replies the finishing tests hand to their test service, and the project scope
 * they open the screens with. Small helpers make one object each, larger functions gather those
 * into lists, and reply() wraps the result in the envelope the parsers read. The functions share
 * no state: a call builds a fresh value, which a test may alter before using it. Tests compare
 * against the literal ids and figures here, so a value changed here can need a changed expectation
 * there.
 */
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "core/project_scope.h"

// Replies and the scope the finishing tests share.
namespace FinishingSamples {

// The ids 101 and 11 reappear as project_id and towar_id in the requests the tests compare. An
// empty towerName leaves the app bar title at the project's name, without the " - " part.
inline ProjectScope scope(const QString& towerName = QStringLiteral("Tower A")) {
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), {}, towerName};
}

// The payload's keys sit beside error_code and msg inside "Response", not under a key of their
// own. reply({}) is thus a successful answer whose lists are absent.
inline QByteArray reply(const QJsonObject& payload) {
    QJsonObject r{{"error_code", "0"}, {"msg", "ok"}};
    // insert() overwrites, so a payload with its own error_code or msg replaces the default.
    for (auto it = payload.begin(); it != payload.end(); ++it)
        r.insert(it.key(), it.value());
    return QJsonDocument(QJsonObject{{"Response", r}}).toJson(QJsonDocument::Compact);
}

// The quantities are QJsonValue rather than QString so that a test can send a wrong type, such as
// the number 40, or pass Undefined to leave the key out.
inline QJsonObject exteriorItem(const QString& name, const QString& id, const QJsonValue& certified,
                                const QJsonValue& boq) {
    QJsonObject o{{"project_id_fk", "101"}, {"towar_id_fk", "11"}, {"finishing_name", name},
                  {"finishing_unit", "U1"}, {"unit_name", "Sqm"},  {"finishing_id", id}};
    if (!certified.isUndefined())
        o.insert("cetify_quantity", certified);
    if (!boq.isUndefined())
        o.insert("boq_quantity", boq);
    return o;
}

// The five exterior items: (certified, estimate) (0, 100), (40, 100), (100, 100), (120, 100), (0, 0).
inline QByteArray exterior() {
    // The same five pairs are the first five rows of the status test: nothing certified, a part,
    // all, more than estimated, and nothing of nothing.
    return reply(
        {{"final_result",
          QJsonArray{exteriorItem("Wall Tiles", "E1", "0", "100"), exteriorItem("Paint", "E2", "40", "100"),
                     exteriorItem("Waterproofing", "E3", "100", "100"), exteriorItem("Railings", "E4", "120", "100"),
                     exteriorItem("Facade Glazing", "E5", "0", "0")}}});
}

// QJsonObject keeps its keys sorted, so the order written here does not reach the body;
// consume_qty comes first there.
inline QJsonObject cell(const QString& name, const QString& id, const QString& estimate, const QString& consumed,
                        const QString& floor) {
    return {{"name", name}, {"id", id}, {"finishing_qty", estimate}, {"floor_id", floor}, {"consume_qty", consumed}};
}

// Units 101 and 102 by Tiles and Paint, and a last row of column totals.
inline QJsonObject floorEntry(const QString& title, const QString& floor) {
    // Column 0 belongs to the units, so header n describes cell n of each row. The totals are not
    // sums: Tiles has 12.5 and 50 consumed but a total of 40. They read "40" of "40" for Tiles and
    // "40" of "40.00" for Paint, because the tick in a column head depends on the text.
    return {
        {"header_part",
         QJsonArray{QJsonObject{{"name", title}, {"id", floor}}, QJsonObject{{"name", "Tiles"}, {"id", "M1"}},
                    QJsonObject{{"name", "Paint"}, {"id", "M2"}}}},
        {"body_part", QJsonArray{QJsonArray{cell("101", "", "", "", floor), cell("Tiles", "I1", "40", "12.5", floor),
                                            cell("Paint", "I2", "50", "0", floor)},
                                 QJsonArray{cell("102", "", "", "", floor), cell("Tiles", "I1", "50", "50", floor),
                                            cell("Paint", "I2", "50", "60", floor)},
                                 QJsonArray{cell("Total", "", "", "", floor), cell("Tiles", "I1", "40", "40", floor),
                                            cell("Paint", "I2", "40.00", "40", floor)}}}};
}

inline QByteArray interior() {
    // One row in a list of rows: brace-initialising a QJsonArray from a single QJsonArray copies it on some
    // compilers instead of nesting it.
    QJsonArray body;
    body.append(QJsonArray{cell("Terrace", "", "", "", "F9")});
    // One header and one row, with no material columns: the entry for which the screen draws only
    // the arrow strip.
    QJsonObject single{{"header_part", QJsonArray{QJsonObject{{"name", "Terrace"}, {"id", "F9"}}}},
                       {"body_part", body}};
    return reply({{"final_result", QJsonArray{floorEntry("Floor 1", "F1"), floorEntry("Floor 2", "F2"), single}}});
}

} // namespace FinishingSamples

namespace FinishingSamples {

inline QByteArray workTypes() {
    auto w = [](const QString& id, const QString& name, const QString& active) {
        // One id feeds two keys, as "F1" and "WF1", so a reader that takes the wrong one shows a
        // different text.
        return QJsonObject{{"mst_work_id", QString("W" + id)},
                           {"mst_work_name", name},
                           {"mst_finishing_id", id},
                           {"is_active", active},
                           {"unit", "Sqm"}};
    };
    return reply({{"finishing_project_list", QJsonArray{w("F1", "Wall Tiles", "1"), w("F2", "Paint", "0"),
                                                        w("F3", "Waterproofing", "1"), w("F4", "Railings", "0")}}});
}

inline QJsonObject head(const QString& name, const QString& sqft, const QString& perFlat) {
    return {{"mst_inv_finish_type_id", "T"},    {"project_id_fk", "101"},       {"towar_id_fk", "11"},
            {"inv_finish_type_name", name},     {"inv_finish_type_sqft", sqft}, {"inv_finish_type_status", "1"},
            {"inv_finish_type_created_at", ""}, {"qty_per_flat", perFlat},      {"input_type_flag", "0"}};
}

// The detail's own id joins item and type, for example "DI1T2", which keeps it distinct for each
// pair.
inline QJsonObject detail(const QString& item, const QString& type, const QString& punch, const QString& flats,
                          const QString& total) {
    return {{"id", QString("D" + item + type)},
            {"input_punch", punch},
            {"total_qty", flats},
            {"total_boq", total},
            {"finishing_id", item},
            {"type_id", type}};
}

// Tiles and Paint by 2 BHK (24 flats) and 3 BHK (12 flats).
inline QByteArray quantities() {
    // A flat type takes two heads in a row, with qty_per_flat 1 and then its flat count. The six
    // heads therefore do not line up by index with the two details of a row.
    QJsonArray heads{head("Finishing Items", "", ""), head("2 BHK", "1100", "1"),  head("2 BHK", "1100", "24"),
                     head("3 BHK", "1450", "1"),      head("3 BHK", "1450", "12"), head("Total BOQ", "", "")};
    // Paint adds up: 1 x 24 and 2 x 12 give 24 each, 48 in all. Tiles does not: its details give
    // 2.5 x 4 = 10 and 0, while its total is 1234567.4, so a total computed from the details
    // differs from the one sent.
    QJsonArray rows{
        QJsonObject{{"finishing_id", "I1"},
                    {"name", "Tiles"},
                    {"unit", "Sqm"},
                    {"details", QJsonArray{detail("I1", "T1", "2.5", "4", "10"), detail("I1", "T2", "", "3", "0")}},
                    {"total_boq", "1234567.4"}},
        QJsonObject{{"finishing_id", "I2"},
                    {"name", "Paint"},
                    {"unit", "Ltr"},
                    {"details", QJsonArray{detail("I2", "T1", "1", "24", "24"), detail("I2", "T2", "2", "12", "24")}},
                    {"total_boq", "48"}}};
    return reply({{"final_details", QJsonObject{{"header_list", heads}, {"body_list", rows}}}});
}

// E2 is the id of Paint in exterior(), and floor "0" is what the exterior list passes on when it
// certifies. created is a QJsonValue so that it can be null.
inline QJsonObject entry(const QString& id, const QString& company, const QString& qty, const QJsonValue& created,
                         const QJsonArray& documents = {}) {
    return {{"mst_finishing_consume_id", id},
            {"finishing_id_fk", "E2"},
            {"floor_id_fk", "0"},
            {"company_id_fk", QString("K" + id)},
            {"finishing_consum_qty", qty},
            {"finishing_consum_remark", QString("Remark " + id)},
            {"user_id_fk", "9876543210"},
            {"finishing_consum_status", "1"},
            {"finishing_consum_created_at", created},
            {"company_name", company},
            {"user_name", "Anil Deshmukh"},
            {"unit_name", "Ltr"},
            {"finishing_consume_unit_id", "N2"},
            {"document_list", documents}};
}

// The second entry has a null date and an empty document list. The company ids K1 and K2 are the
// ones entry() derives from the ids 1 and 2, and both entries use the second unit, N2.
inline QByteArray certifications() {
    QJsonArray documents{QJsonObject{{"document_id", "D1"}, {"document_name", "sheet one.pdf"}},
                         QJsonObject{{"document_id", "D2"}, {"document_name", "north.png"}}};
    return reply(
        {{"finishing_consume_details",
          QJsonArray{entry("1", "Shree Ganesh Painters", "8", "2025-03-04T10:20:00", documents),
                     entry("2", "Kiran Finishers", "4", QJsonValue::Null)}},
         {"finishing_unit",
          QJsonArray{QJsonObject{{"mst_finishing_unit_id", "N1"}, {"mst_finishing_unit_name", "Sqm"}},
                     QJsonObject{{"mst_finishing_unit_id", "N2"}, {"mst_finishing_unit_name", "Ltr"}}}},
         {"company_details", QJsonArray{QJsonObject{{"company_name", "Shree Ganesh Painters"}, {"company_id", "K1"}},
                                        QJsonObject{{"company_name", "Kiran Finishers"}, {"company_id", "K2"}}}}});
}

} // namespace FinishingSamples
