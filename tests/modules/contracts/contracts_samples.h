/*
 * Builds the scopes and JSON replies that the contract tests hand to the test service. The row
 * builders return a QJsonObject with defaults for whatever a test does not care about; listPage,
 * detail and history arrange such rows in the shape of a reply and pass it through envelope, which
 * turns it into the bytes to serve.
 */
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "core/project_scope.h"

namespace contracts {

// Ids 101 and 11 match the first project and tower in listPage. Contract rows carry project 102
// and tower 21 instead, so a request shows whether its ids came from the scope or from the row.
inline ProjectScope projectScope() {
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), QStringLiteral("Project"),
            QStringLiteral("Tower A")};
}
inline ProjectScope sideMenu() {
    return {QString(), QString(), QStringLiteral("ALL PROJECT"), QStringLiteral("SideMenu"), QString()};
}

// The payload is taken by value, so the caller's object stays as it was. insert replaces an
// existing key, so a reply that refuses cannot be built here: error_code always leaves as "0".
inline QByteArray envelope(QJsonObject payload) {
    payload.insert(QStringLiteral("error_code"), QStringLiteral("0"));
    payload.insert(QStringLiteral("msg"), QStringLiteral("ok"));
    return QJsonDocument(QJsonObject{{QStringLiteral("Response"), payload}}).toJson(QJsonDocument::Compact);
}

// A work-order row of the contract list (number "--" makes a company row).
inline QJsonObject contract(const QString& number, const QString& name, const QString& percentage = "45.5",
                            const QString& status = "0", const QString& due = "100") {
    // The order id is 9 plus the last three characters of the number: "WO-102-002" gives "9002".
    // Project and tower stay 102 and 21 whatever the number says.
    return {{"mst_company_id", "501"},
            {"company_type", "contractor"},
            {"mst_company_name", name},
            {"grade_id", "2"},
            {"wo_order_no", number},
            {"wo_order_id", QString(u'9' + number.right(3))},
            {"project_id", "102"},
            {"towar_id", "21"},
            {"project_name", "Riverside Residency"},
            {"contract_type", "RCC Work"},
            {"dueamount", due},
            {"total_percentage", percentage},
            {"wo_order_count", "3"},
            {"wo_runing_status", status},
            {"upload_note_image", QJsonArray{}}};
}

inline QJsonObject totals(const QString& total = "1000", const QString& paid = "400", const QString& disc = "",
                          const QString& due = "0") {
    return {{"total_amount", total},
            {"work_done", "500"},
            {"total_paid", paid},
            {"payables", due},
            {"discount_amount", disc}};
}

inline QByteArray listPage(const QJsonArray& rows, const QString& offset, const QJsonArray& towers = {},
                           const QJsonObject& bar = totals()) {
    // Only project 101 has a towar_list of its own. The towers argument fills a separate list at
    // the top level of the reply.
    const QJsonArray projects{
        QJsonObject{{"id", "101"},
                    {"name", "Sahyadri Heights"},
                    {"towar_list", QJsonArray{QJsonObject{{"towar_id", "11"}, {"towar_name", "Tower A"}},
                                              QJsonObject{{"towar_id", "12"}, {"towar_name", "Tower B"}}}}},
        QJsonObject{{"id", "102"}, {"name", "Riverside Residency"}}};
    return envelope({{"contract_lists", rows},
                     {"total_bar", bar},
                     {"order_list", projects},
                     {"offset", offset},
                     {"towar_list", towers}});
}

inline QJsonObject item(const QString& id, const QString& key, const QString& pct, const QString& done,
                        const QString& name = "item") {
    return {{"trans_id", id},
            {"name", QString(name + id)},
            {"header_name", QString(QStringLiteral("heading ") + key)},
            {"key", key},
            {"percentage", pct},
            {"amount", "1000"},
            {"percentage_completed", done},
            {"amount_completed", "250"}};
}

inline QByteArray detail(const QString& mode, const QJsonArray& items, const QJsonArray& debits = {},
                         const QString& discount = "300") {
    // With the default discount the header gives 1000 + 180 - 300 = 880. Rows in debits do not
    // change that discount, so a test that shows both has to make its rows add up to it.
    return envelope(
        {{"discount_arr", debits},
         {"header_part", QJsonObject{{"value_one", "25000"},
                                     {"value_two", "100"},
                                     {"value_total", "2950"},
                                     {"gst_percentage", "18"},
                                     {"discount_amount", discount},
                                     {"retention_amount", "50"},
                                     {"sub_total", "1000"},
                                     {"gst_amount", "180"},
                                     {"wo_type_order", mode},
                                     {"wo_tds", "10"}}},
         {"contractor_details", items},
         {"total_bar",
          QJsonObject{{"total_amount", "1000"}, {"work_done", "500"}, {"total_paid", "800"}, {"payables", "200"}}}});
}

inline QByteArray history(const QStringList& values, const QJsonArray& docs = {}) {
    QJsonArray rows;
    // One row for each value, all with the same stamps and the same docs; an empty list of values
    // gives a history without rows.
    for (const QString& v : values)
        rows.append(QJsonObject{{"wo_quatification_value", v},
                                {"wo_quatification_update_at", "2024-03-05 10:20:00"},
                                {"wo_quatification_created_at", "2024-03-05 23:50:00"},
                                {"wo_quatification_remark", QString(QStringLiteral("remark ") + v)},
                                {"lab_report", docs}});
    return envelope({{"quatification_list", rows}});
}

} // namespace contracts
