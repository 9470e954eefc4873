/*
 * Holds the reply that lists legal documents, with their categories and totals, as plain records.
 * Each io template pairs members with JSON keys, and the list and object calls bring in the nested
 * records, so the whole tree is reached from GetAllLegal. A Text can hold no value, so read it
 * through value_or or test it first.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

namespace get_all_legal_response {

struct MainCategoryList {
    Text id;
    Text name;
    Text new_name;
    Text count;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
        f.text("new_name", new_name);
        // Passed to numberText where its neighbours use text; the member is a Text all the same,
        // so arithmetic needs a conversion.
        f.numberText("count", count);
    }
};

struct BottomBar {
    Text name;
    Text total_count;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.numberText("total_count", total_count);
    }
};

// One legal document of a category.
struct LegalDetail {
    // The JSON key has this same spelling, so renaming the member must leave the string in io
    // unchanged.
    Text is_expring;
    Text legal_name;
    Text legal_id;
    Text project_legal_id;
    Text exec_date;
    Text exp_date; // the notify date; "" when none is set
    Text legal_remark;
    Text last_update_date;
    Text upload_flag;
    Text project_id_fk;
    Text legal_flag;
    Text legal_status; // position in the screen's own list of statuses
    Text trans_legal_note;
    Text select_type_id;
    Text select_type_name;
    // A document can carry several files, unlike a sub-document in get_all_sub_legal, whose
    // document_pdf is a single Text.
    QList<QString> document_pdf;
    template <class Io> void io(Io& f) {
        f.text("is_expring", is_expring);
        f.text("legal_name", legal_name);
        f.text("legal_id", legal_id);
        f.text("project_legal_id", project_legal_id);
        f.text("exec_date", exec_date);
        f.text("exp_date", exp_date);
        f.text("legal_remark", legal_remark);
        f.text("last_update_date", last_update_date);
        f.text("upload_flag", upload_flag);
        f.text("project_id_fk", project_id_fk);
        f.text("legal_flag", legal_flag);
        f.text("legal_status", legal_status);
        f.text("trans_legal_note", trans_legal_note);
        f.text("select_type_id", select_type_id);
        f.text("select_type_name", select_type_name);
        f.textList("document_pdf", document_pdf);
    }
};

struct GetAllLegalResponse {
    Text error_code;
    Text msg;
    Text offset;
    QList<MainCategoryList> main_category_list;
    QList<LegalDetail> legal_details;
    // A list of strings, whereas the legal_status inside a LegalDetail is a single Text.
    QList<QString> legal_status;
    QList<BottomBar> bottom_bar;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("offset", offset);
        f.list("main_category_list", main_category_list);
        f.list("legal_details", legal_details);
        f.textList("legal_status", legal_status);
        f.list("bottom_bar", bottom_bar);
    }
};

struct GetAllLegal {
    // Can be empty, so test it before reaching for error_code or the lists.
    std::optional<GetAllLegalResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_all_legal_response

get_all_legal_response::GetAllLegal getAllLegalFromJson(const QByteArray& body);
