/*
 * Holds the reply that lists a project's permissions. ProjectPermission wraps the response, whose
 * PermissionDetail entries carry two lists of their own, the sub-permissions and the LodList
 * files. Each io pairs members with JSON keys and hands nested records to the same Io object, so a
 * new field needs both a member and a line in io.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/json_record.h"

namespace project_permission {

struct SubPermission {
    Text sub_permission_name;
    QList<QString> sub_permission_pdf;
    // Untyped, unlike the list of PDF names above it, so a reader must check whether it holds an
    // array, a string or null.
    QJsonValue sub_permission_dwg; // kept as sent
    Text last_update_date;
    Text id;
    template <class Io> void io(Io& f) {
        f.text("sub_permission_name", sub_permission_name);
        f.textList("sub_permission_pdf", sub_permission_pdf);
        f.value("sub_permission_dwg", sub_permission_dwg);
        f.text("last_update_date", last_update_date);
        f.text("id", id);
    }
};

struct LodList {
    Text trans_lod_document_id;
    Text file_name;
    Text document_name;
    Text status;
    template <class Io> void io(Io& f) {
        f.text("trans_lod_document_id", trans_lod_document_id);
        f.text("file_name", file_name);
        f.text("document_name", document_name);
        f.text("status", status);
    }
};

struct PermissionDetail {
    Text permission_remark;
    Text permission_name;
    Text permission_id;
    Text trans_project_per_id;
    QString exp_date; // required; "" when none is set
    Text status;      // position in the screen's own list of statuses
    Text select_type;
    Text permission_flag;
    Text is_expring;
    Text last_update_date;
    QList<SubPermission> sub_permission;
    Text upload_flag;
    QList<LodList> lod_list;
    template <class Io> void io(Io& f) {
        f.text("permission_remark", permission_remark);
        f.text("permission_name", permission_name);
        f.text("permission_id", permission_id);
        f.text("trans_project_per_id", trans_project_per_id);
        // The one field here passed to requiredText. Its member is a plain QString, so it is read
        // without value_or, and "" is the only sign of no date.
        f.requiredText("exp_date", exp_date);
        f.text("status", status);
        f.text("select_type", select_type);
        f.text("permission_flag", permission_flag);
        f.text("is_expring", is_expring);
        f.text("last_update_date", last_update_date);
        f.list("sub_permission", sub_permission);
        f.text("upload_flag", upload_flag);
        f.list("lod_list", lod_list);
    }
};

struct SelectDetail {
    Text name;
    Text select_type;
    Text total_count;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.text("select_type", select_type);
        // Goes through numberText but lands in a Text, so it still has to be converted before any
        // sum.
        f.numberText("total_count", total_count);
    }
};

struct ProjectPermissionResponse {
    Text error_code;
    Text msg;
    // A C++ name cannot contain the key's hyphen, so member and key differ; the string in io must
    // keep it.
    Text permission_lod_flag; // "permission-lod_flag"
    QList<PermissionDetail> permission_details;
    QList<SelectDetail> select_details;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("permission-lod_flag", permission_lod_flag);
        f.list("permission_details", permission_details);
        f.list("select_details", select_details);
    }
};

struct ProjectPermission {
    // Can be empty, so test it before reading the permission lists.
    std::optional<ProjectPermissionResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace project_permission

project_permission::ProjectPermission projectPermissionFromJson(const QByteArray& body);
