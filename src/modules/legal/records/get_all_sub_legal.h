/*
 * Holds the reply that lists the sub-documents of legal documents. GetAllSubLegal wraps the
 * response, which in turn holds the SubLegalDetail list; each level's io pairs its members with
 * JSON keys and passes the nested level on to the same Io object.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_record.h"

namespace get_all_sub_legal {

// One sub-document of a legal document.
struct SubLegalDetail {
    Text sub_legal_name;
    Text sub_legal_id;
    Text legal_id_fk;
    Text sub_legal_start_date;
    Text sub_legal_end_date;
    Text sub_legal_last_update_date;
    Text upload_flag;
    Text project_id_fk;
    Text legal_status;
    Text document_pdf; // one file name
    Text is_expring;
    template <class Io> void io(Io& f) {
        f.text("sub_legal_name", sub_legal_name);
        f.text("sub_legal_id", sub_legal_id);
        f.text("legal_id_fk", legal_id_fk);
        f.text("sub_legal_start_date", sub_legal_start_date);
        f.text("sub_legal_end_date", sub_legal_end_date);
        f.text("sub_legal_last_update_date", sub_legal_last_update_date);
        f.text("upload_flag", upload_flag);
        f.text("project_id_fk", project_id_fk);
        f.text("legal_status", legal_status);
        f.text("document_pdf", document_pdf);
        f.text("is_expring", is_expring);
    }
};

struct GetAllSubLegalResponse {
    Text error_code;
    Text msg;
    Text offset;
    QList<SubLegalDetail> sub_legal_details;
    QList<QString> legal_status;
    // The get_all_legal_response records read this key as a list of BottomBar. Here the raw
    // QJsonValue takes whatever shape arrives, so check its type before use.
    QJsonValue bottom_bar; // kept as sent
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("offset", offset);
        f.list("sub_legal_details", sub_legal_details);
        f.textList("legal_status", legal_status);
        f.value("bottom_bar", bottom_bar);
    }
};

struct GetAllSubLegal {
    // Can be empty, so test it before reading the members inside.
    std::optional<GetAllSubLegalResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_all_sub_legal

get_all_sub_legal::GetAllSubLegal getAllSubLegalFromJson(const QByteArray& body);
