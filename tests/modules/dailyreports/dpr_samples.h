/*
 * Supplies made-up data for code that handles daily progress reports: a project scope, a small PDF
 * and service replies as JSON bytes. Replies that vary are built with Qt's JSON classes, where the
 * output of report is passed on to page; the fixed ones are raw string constants. Everything is
 * inline, so several source files can include the header without duplicate definitions.
 */
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include "core/project_scope.h"

namespace dpr {

inline ProjectScope scope() {
    return {
        QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), {}, QStringLiteral("Tower A")};
}

// Drawing text needs the font system, so a QGuiApplication has to exist before this is called.
inline QByteArray onePagePdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter p(&writer);
    p.drawText(QPointF(200, 200), QStringLiteral("Daily progress report"));
    // Finishes the document. The buffer writes straight into bytes, so returning them before this
    // point would give an incomplete PDF.
    p.end();
    return bytes;
}

// One report of the list; status "1" is generated; docs: the names uploaded with it, joined by ",".
inline QByteArray report(const char* id, const char* number, const char* status, const char* docs = "") {
    QJsonArray uploads;
    // Skipping empty parts makes the default "" an empty list instead of a list with one empty
    // name.
    for (const QString& d : QString::fromUtf8(docs).split(u',', Qt::SkipEmptyParts))
        uploads.append(d);
    const QJsonObject r{{"mst_project_dpr_id", id},
                        {"drp_sr_no", number},
                        {"drp_status", status},
                        {"drp_file_name", QString(QString::fromUtf8(number) + QStringLiteral(".pdf"))},
                        {"drp_work_type", "Shuttering"},
                        {"user_name", "Asha Verma"},
                        {"drp_created_at", "2024-03-05 18:00:00"},
                        {"upload_image", uploads}};
    return QJsonDocument(r).toJson(QJsonDocument::Compact);
}

// A page of reports; without offset when `offset` is null.
inline QByteArray page(const QList<QByteArray>& reports, const char* offset, const char* totals = "2") {
    QJsonArray list;
    // The reports arrive as text and are parsed again, so that they nest as objects instead of
    // being quoted as strings. Text that holds no JSON object would go in as an empty one.
    for (const QByteArray& r : reports)
        list.append(QJsonDocument::fromJson(r).object());
    // The totals argument fills active_contractor only; both labour counts are fixed.
    QJsonObject response{{"error_code", "0"},           {"msg", ""},
                         {"active_contractor", totals}, {"skilled_labour", "14"},
                         {"unskilled_labour", "22"},    {"projct_dpr_list", list}};
    // An empty text is still sent as an offset; only a null pointer leaves the key out.
    if (offset)
        response.insert(QStringLiteral("offset"), QString::fromUtf8(offset));
    return QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact);
}

// Contractor A does Shuttering and Steel, B Steel and Concrete; three rows of yesterday's work.
inline const QByteArray kOffer = R"({"Response":{"error_code":"0","msg":"",
    "dpr_yesterday_activity":[{"id":"1","targetdate":"10/03/2024","description":"Grid A"},
        {"id":"2","targetdate":"11/03/2024","description":"Grid B"},
        {"id":"3","targetdate":"12/03/2024","description":"Grid C"}],
    "contrctor_list":[
        {"company_id":"71","count":null,"company_name":"A","skill":[
            {"mst_work_name":"Shuttering","mst_work_id":"31"},{"mst_work_name":"Steel","mst_work_id":"32"}]},
        {"company_id":"72","count":"  ","company_name":"B","skill":[
            {"mst_work_name":"Steel","mst_work_id":"32"},{"mst_work_name":"Concrete","mst_work_id":"33"}]}],
    "custom_type":[{"name":"Skilled","id":"1","value":""}],
    "order_delivered_list":[{"name":"Cement","total_quantity":"120","unit":"Bags"}]}})";

inline const QByteArray kNoOffer = R"({"Response":{"error_code":"0","msg":"","contrctor_list":[]}})";

// Contractor 72 and activity 33 also occur in kOffer, so this saved report can be matched against
// that offer.
inline const QByteArray kSaved = R"({"Response":{"error_code":"0","msg":"","project_dpr_details":{
    "mst_project_dpr_id":"9001","consultant_json":[{"company_id":"72","count":"6","company_name":"B","skill":[]}],
    "drp_work_json":[{"id":"1","title":"Grid A done"}],"drp_labour_json":[{"name":"Welders","id":"4","value":"3"}],
    "dpr_activity_json":[{"mst_work_name":"Concrete","mst_work_id":"33"}],"drp_work_type":"Pour",
    "dpr_today_plan_activity":[{"id":"1","targetdate":"","description":"Top steel"}],
    "dpr_difficulti_requirement":"Crane idle","upload_image":["a.jpg","b.pdf"]}}})";

inline const QByteArray kDone = R"({"Response":{"error_code":"0","msg":"Done"}})";
// Differs from kDone by an error_code other than "0", with the reason in msg.
inline const QByteArray kRefused = R"({"Response":{"error_code":"1","msg":"Slab closed"}})";

} // namespace dpr
