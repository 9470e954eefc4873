/*
 * Describes the slab list reply as a tree: the response holds slabs, and a slab holds its drawings
 * and its checks. Each record's io() serves reading and writing alike, and the type of f picks the
 * overload of strictList or strictTextList. When reading, these refuse null before the required
 * read; when writing, they pass the list straight on. An error thrown in a nested record is not
 * caught here, so it ends the parse of the whole tree.
 */
#pragma once

#include <QByteArray>
#include <QList>

#include "core/json_record.h"
#include "core/records/get_project_masonry.h"

// The RCC slab list reply. Strict: a required key that is missing or null, or any value of another kind,
// rejects the whole page.
namespace get_rccstructure {

using get_project_masonry::DrawingVersion;
using get_project_masonry::PdfElement;
using get_project_masonry::TowarList;

// A required list: present, not null, every entry of its kind.
template <class R> void strictList(JsonReader& f, const char* key, QList<R>& v);
// A QList can't be null, so the writer has nothing to check. This overload exists so that one io()
// body compiles for both directions.
template <class R> void strictList(JsonWriter& f, const char* key, const QList<R>& v) {
    f.list(key, v);
}
// Must stay declared above Drawing: none of the argument types in its io() belongs to this
// namespace, so a later declaration would not be found when the template is instantiated.
void strictTextList(JsonReader& f, const char* key, QList<QString>& v);
inline void strictTextList(JsonWriter& f, const char* key, const QList<QString>& v) {
    f.textList(key, v);
}
// Throws when `key` is present and null.
void refuseNull(JsonReader& f, const char* key);

struct Drawing {
    QString drawing_title;
    QString drawing_id;
    QList<QString> pdf;
    QList<QString> dwg;
    QList<DrawingVersion> drawing_version;
    QString slab_check_id;
    QString submit_report;
    QString issuse;
    QString verify;
    // Picked for printing; lives with the record, not in the reply.
    bool isSelected = false;
    template <class Io> void io(Io& f) {
        f.requiredText("drawing_title", drawing_title);
        f.requiredText("drawing_id", drawing_id);
        // An empty array passes refuseNull, which objects to null alone.
        strictTextList(f, "pdf", pdf);
        strictTextList(f, "dwg", dwg);
        strictList(f, "drawing_version", drawing_version);
        f.requiredText("slab_check_id", slab_check_id);
        f.requiredText("submit_report", submit_report);
        f.requiredText("issuse", issuse);
        // A drawing without this key fails the page, not just its own row: requiredText runs
        // inside the strictList of drawings, which runs inside the strictList of slab_details.
        f.requiredText("verify", verify);
    }
};

// One status check of a slab.
struct SlabCheck {
    QString slab_check_title;
    QString slab_check_id;
    QString is_setup_done;
    QString slab_check_status_ok;
    QString slab_check_status_issue;
    QString click_active;
    template <class Io> void io(Io& f) {
        f.requiredText("slab_check_title", slab_check_title);
        f.requiredText("slab_check_id", slab_check_id);
        f.requiredText("is_setup_done", is_setup_done);
        f.requiredText("slab_check_status_ok", slab_check_status_ok);
        f.requiredText("slab_check_status_issue", slab_check_status_issue);
        f.requiredText("click_active", click_active);
    }
};

struct SlabDetail {
    QString slab_id;
    QString slab_no;
    QString est_complet_date;
    QString completed_date;
    // Text rather than QString, and read with f.text: this value may be absent without the slab
    // being refused. check_list_flag is treated the same way.
    Text complet_titile;
    QString error_title;
    QString complet_status;
    QString issue_report;
    QString issue_slab_report;
    QString order_supplies;
    QList<Drawing> drawings;
    // MasonryStatusScreen has its own check type; the entries here are what SlabStatusScreen takes
    // its slab_check_id from.
    QList<SlabCheck> slab_check;
    Text check_list_flag;
    template <class Io> void io(Io& f) {
        f.requiredText("slab_id", slab_id);
        f.requiredText("slab_no", slab_no);
        f.requiredText("est_complet_date", est_complet_date);
        f.requiredText("completed_date", completed_date);
        f.text("complet_titile", complet_titile);
        f.requiredText("error_title", error_title);
        f.requiredText("complet_status", complet_status);
        f.requiredText("issue_report", issue_report);
        f.requiredText("issue_slab_report", issue_slab_report);
        f.requiredText("order_supplies", order_supplies);
        strictList(f, "drawings", drawings);
        strictList(f, "slab_check", slab_check);
        f.text("check_list_flag", check_list_flag);
    }
};

struct RccStructureDataResponse {
    QString error_code;
    QString msg;
    Text block_flag;
    QList<TowarList> towar_list;
    QList<SlabDetail> slab_details;
    QString averagedata;
    Text offset;
    template <class Io> void io(Io& f) {
        f.requiredText("error_code", error_code);
        f.requiredText("msg", msg);
        f.text("block_flag", block_flag);
        // Read with the plain f.list, so a null here does not meet refuseNull as it would for
        // slab_details.
        f.list("towar_list", towar_list);
        strictList(f, "slab_details", slab_details);
        f.requiredText("averagedata", averagedata);
        f.text("offset", offset);
    }
};

struct RccStructureData {
    // Held by value, not as an optional: a parsed page has its Response, and code using the page
    // needs no test for it.
    RccStructureDataResponse Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

// The null check comes first, so requiredList is not reached with a null. The body may stand below
// the records because the declaration near the top is enough for their io() templates.
template <class R> void strictList(JsonReader& f, const char* key, QList<R>& v) {
    refuseNull(f, key);
    f.requiredList(key, v);
}

} // namespace get_rccstructure

using get_rccstructure::RccStructureData;
using get_rccstructure::RccStructureDataResponse;
using get_rccstructure::SlabCheck;
using get_rccstructure::SlabDetail;

RccStructureData rccStructureDataFromJson(const QByteArray& body);
