/*
 * Holds a slab's checklists as read from a JSON reply. getAllCheckListFromJson() starts at
 * GetAllCheckList, and each record's io() passes its keys and fields to the given Io, which leads
 * down through the response and its checklists to their documents. A field takes part only if io()
 * names it, so a new one needs both a member and a line there.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

namespace get_all_check_list {

// A document attached to a checklist.
struct SlabCheckDocument {
    Text document_id;
    Text document_name;
    template <class Io> void io(Io& f) {
        f.text("document_id", document_id);
        f.text("document_name", document_name);
    }
};

// One saved or submitted checklist of a slab.
struct CheckList {
    Text user_name;
    Text company_name;
    Text project_slab_check_id;
    Text project_slab_check_no;
    Text project_slab_check_date;
    // The key passed in io() has this same spelling; correcting it there would stop it matching
    // the reply.
    Text salb_check_pdf;
    Text project_slab_save_status;
    Text project_slab_remark;
    QList<SlabCheckDocument> slab_check_document;
    Text web_check_list_url;
    Text web_check_type;
    Text checklist_type;
    template <class Io> void io(Io& f) {
        f.text("user_name", user_name);
        f.text("company_name", company_name);
        f.text("project_slab_check_id", project_slab_check_id);
        f.text("project_slab_check_no", project_slab_check_no);
        f.text("project_slab_check_date", project_slab_check_date);
        f.text("salb_check_pdf", salb_check_pdf);
        f.text("project_slab_save_status", project_slab_save_status);
        f.text("project_slab_remark", project_slab_remark);
        f.list("slab_check_document", slab_check_document);
        f.text("web_check_list_url", web_check_list_url);
        f.text("web_check_type", web_check_type);
        f.text("checklist_type", checklist_type);
    }
};

struct GetAllCheckListResponse {
    Text error_code;
    Text msg;
    Text slab_check_path;
    Text edit_flag;
    QList<CheckList> check_list;
    // Stands beside the field of the same name in CheckList: this one belongs to the whole reply,
    // that one to a single checklist.
    Text web_check_list_url;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("slab_check_path", slab_check_path);
        f.text("edit_flag", edit_flag);
        f.list("check_list", check_list);
        f.text("web_check_list_url", web_check_list_url);
    }
};

struct GetAllCheckList {
    // Optional, so check that it holds a value before reading the list inside.
    std::optional<GetAllCheckListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_all_check_list

using get_all_check_list::CheckList;
using get_all_check_list::GetAllCheckList;
using get_all_check_list::GetAllCheckListResponse;
using get_all_check_list::SlabCheckDocument;

GetAllCheckList getAllCheckListFromJson(const QByteArray& body);
