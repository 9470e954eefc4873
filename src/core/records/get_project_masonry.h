/*
 * Models the masonry list reply as nested records: each masonry item carries its drawings with
 * their revisions, and its head checks with their inner checks. One io template per record serves
 * both reading and writing. Where the two directions differ, anyTextList is overloaded for the
 * reader and the writer, and the type of f picks the version. Both overloads have to be declared
 * before Drawing, whose io calls them.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

#include "core/json_record.h"

// The masonry list reply. Every text and list may be absent; the slab reply borrows its tower, revision and
// file records.
namespace get_project_masonry {

// Reads a list of any JSON values as their texts (a number as its shortest text); writes it as texts.
void anyTextList(JsonReader& f, const char* key, QList<QString>& v);
// The original kind of an entry is not restored: one that arrived as the number 2.5 goes out as
// the text "2.5".
inline void anyTextList(JsonWriter& f, const char* key, const QList<QString>& v) {
    f.textList(key, v);
}

// Has the same two fields as the TowarList of the sales dashboard but is a distinct type, so the
// two cannot be assigned to each other.
struct TowarList {
    Text towar_id;
    Text towar_name;
    template <class Io> void io(Io& f) {
        f.text("towar_id", towar_id);
        f.text("towar_name", towar_name);
    }
};

// One file of a revision.
struct PdfElement {
    Text slab_drawing_img_name;
    Text drawing_date;
    template <class Io> void io(Io& f) {
        f.text("slab_drawing_img_name", slab_drawing_img_name);
        f.text("drawing_date", drawing_date);
    }
};

// One revision of a drawing.
struct DrawingVersion {
    Text name;
    Text pdf_remark;
    Text dwg_remark;
    // These are lists of file records, whereas the pdf and dwg of Drawing are lists of plain texts
    // under the same key names. Both kinds of file use PdfElement.
    QList<PdfElement> pdf;
    QList<PdfElement> dwg;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.text("pdf_remark", pdf_remark);
        f.text("dwg_remark", dwg_remark);
        f.list("pdf", pdf);
        f.list("dwg", dwg);
    }
};

struct Drawing {
    Text drawing_title;
    Text drawing_id;
    QList<QString> pdf;
    QList<QString> dwg;
    Text masonry_check_id;
    Text submit_report;
    Text issuse;
    Text verify;
    QList<DrawingVersion> drawing_version;
    template <class Io> void io(Io& f) {
        f.text("drawing_title", drawing_title);
        f.text("drawing_id", drawing_id);
        f.textList("pdf", pdf);
        // Goes through the tolerant reader, unlike pdf above, so numbers and other JSON values
        // become texts. A value that is present, not null and not a list throws ParseError.
        anyTextList(f, "dwg", dwg);
        f.text("masonry_check_id", masonry_check_id);
        f.text("submit_report", submit_report);
        f.text("issuse", issuse);
        f.text("verify", verify);
        f.list("drawing_version", drawing_version);
    }
};

// One inner check of a head check; opens the masonry status screen.
struct InnerBlock {
    Text check_title;
    Text check_id;
    Text is_setup_done;
    Text check_status_ok;
    Text check_status_issue;
    Text click_active;
    template <class Io> void io(Io& f) {
        f.text("check_title", check_title);
        f.text("check_id", check_id);
        f.text("is_setup_done", is_setup_done);
        f.text("check_status_ok", check_status_ok);
        f.text("check_status_issue", check_status_issue);
        f.text("click_active", click_active);
    }
};

// One head check with the inner checks under it. Its head_check is read from the reply and is not
// worked out from the inner blocks, so changing an inner check in memory does not update it.
struct MasonryCheck {
    Text head_title;
    Text head_id;
    QList<InnerBlock> inner_block;
    Text head_check;
    template <class Io> void io(Io& f) {
        f.text("head_title", head_title);
        f.text("head_id", head_id);
        f.list("inner_block", inner_block);
        f.text("head_check", head_check);
    }
};

// One masonry item. Its dates and statuses stay texts, and nothing here parses them or checks that
// they agree with one another.
struct MasonryDetail {
    Text masonry_id;
    Text masonry_no;
    Text est_complet_date;
    Text completed_date;
    Text complet_titile;
    Text error_title;
    Text complet_status;
    Text issue_report;
    Text issue_masnory_report;
    QList<Drawing> drawings;
    QList<MasonryCheck> masonry_check;
    template <class Io> void io(Io& f) {
        f.text("masonry_id", masonry_id);
        f.text("masonry_no", masonry_no);
        f.text("est_complet_date", est_complet_date);
        f.text("completed_date", completed_date);
        f.text("complet_titile", complet_titile);
        f.text("error_title", error_title);
        f.text("complet_status", complet_status);
        f.text("issue_report", issue_report);
        f.text("issue_masnory_report", issue_masnory_report);
        f.list("drawings", drawings);
        f.list("masonry_check", masonry_check);
    }
};

struct GetProjectMasonryResponse {
    Text error_code;
    Text msg;
    // The towers stand beside the masonry items, not around them: no field of MasonryDetail says
    // which tower an item belongs to.
    QList<TowarList> towar_list;
    QList<MasonryDetail> masonry_details;
    Text averagedata;
    Text document_path;
    Text offset;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("towar_list", towar_list);
        f.list("masonry_details", masonry_details);
        f.text("averagedata", averagedata);
        f.text("document_path", document_path);
        f.text("offset", offset);
    }
};

struct GetProjectMasonry {
    // Empty when the reply has no Response, which differs from a Response whose lists are empty;
    // test it first.
    std::optional<GetProjectMasonryResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_project_masonry

using get_project_masonry::GetProjectMasonry;
using get_project_masonry::GetProjectMasonryResponse;
using get_project_masonry::InnerBlock;
using get_project_masonry::MasonryCheck;
using get_project_masonry::MasonryDetail;

GetProjectMasonry getProjectMasonryFromJson(const QByteArray& body);
