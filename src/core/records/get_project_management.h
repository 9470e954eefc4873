/*
 * Models the reply behind the project home: its modules, its companies with their members, and its
 * slab issues. Each record has one io template that pairs JSON keys with fields, and it works on
 * whichever reader or writer it is given, so a field left out of io is neither read nor written.
 * Parsing starts at ProjectManagement and descends through the nested lists.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"
#include "core/records/get_rccissuereport_data.h"

namespace get_project_management {

// One module of the project: one tile of the project home.
struct ProjectStructure {
    Text title;
    // The key in io is a separate literal with the same spelling. The member can be renamed
    // freely, but a corrected key would no longer match what the service sends.
    Text discription;
    Text complete;
    Text issuse;
    Text is_active;
    Text is_setup_done;
    // Shared, not copied: the issue list screen shortens it in place.
    SlabIssueList issue_details = std::make_shared<QList<SlabIssueReport>>();
    template <class Io> void io(Io& f) {
        f.text("title", title);
        f.text("discription", discription);
        f.text("complete", complete);
        f.text("issuse", issuse);
        f.text("is_active", is_active);
        f.text("is_setup_done", is_setup_done);
        // Dereferences the pointer, so issue_details must never be set to null. Its initializer
        // gives each new record an empty list of its own; copying the record copies only the
        // pointer, and both copies then see the same issues.
        f.list("issue_details", *issue_details);
    }
};

struct MemberDetails {
    Text member_name;
    Text contact_nubmer;
    Text member_id;
    Text Designation;
    Text profile_img;
    template <class Io> void io(Io& f) {
        f.text("member_name", member_name);
        f.text("contact_nubmer", contact_nubmer);
        f.text("member_id", member_id);
        f.text("Designation", Designation);
        f.text("profile_img", profile_img);
    }
};

// One company of the project with its people, who are held by value and so are copied along with
// it.
struct TemaDetails {
    Text company_id;
    Text compay_name;
    Text type_name;
    QList<MemberDetails> member_details;
    template <class Io> void io(Io& f) {
        f.text("company_id", company_id);
        f.text("compay_name", compay_name);
        f.text("type_name", type_name);
        f.list("member_details", member_details);
    }
};

// A near twin of SlabIssueReport but a separate type: it adds slab_number, slab_id_fk and
// slab_issue_check_type, and has no report_by, empname or slab_vedio. A key added to one has to be
// added to the other by hand.
struct SlabIssueDetails {
    Text mst_slab_issuer_report_id;
    Text issue_in;
    Text reports;
    Text extracomment;
    Text submitdate;
    Text resolvedate;
    Text user_id_fk;
    Text issue_resolve;
    Text slab_issue_check_type;
    Text slab_id_fk;
    Text issus_in_name;
    Text reported_by;
    Text slab_number;
    Text report_to_name;
    Text report_to;
    Text issue_resolve_btn;
    Text resolved_date;
    QList<QString> image;
    Text image_path;
    template <class Io> void io(Io& f) {
        f.text("mst_slab_issuer_report_id", mst_slab_issuer_report_id);
        f.text("issue_in", issue_in);
        f.text("reports", reports);
        f.text("extracomment", extracomment);
        f.text("submitdate", submitdate);
        f.text("resolvedate", resolvedate);
        f.text("user_id_fk", user_id_fk);
        f.text("issue_resolve", issue_resolve);
        f.text("slab_issue_check_type", slab_issue_check_type);
        f.text("slab_id_fk", slab_id_fk);
        f.text("issus_in_name", issus_in_name);
        f.text("reported_by", reported_by);
        f.text("slab_number", slab_number);
        f.text("report_to_name", report_to_name);
        f.text("report_to", report_to);
        f.text("issue_resolve_btn", issue_resolve_btn);
        f.text("resolved_date", resolved_date);
        // The one field of this record asked for as required, with null counted as a failure.
        f.requiredTextList("image", image, ListRule::NullFails);
        f.text("image_path", image_path);
    }
};

struct ProjectManagementResponse {
    Text error_code;
    Text msg;
    Text project_over_view;
    QList<ProjectStructure> project_structure;
    QList<TemaDetails> Tema_Details;
    // Independent of the modules' issue_details: removing an issue from a shared module list
    // leaves this list as it was.
    QList<SlabIssueDetails> slab_issue_details;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("project_over_view", project_over_view);
        f.list("project_structure", project_structure);
        f.list("Tema_Details", Tema_Details);
        f.list("slab_issue_details", slab_issue_details);
    }
};

struct ProjectManagement {
    std::optional<ProjectManagementResponse> Response; // absent when the body has none
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_project_management

using get_project_management::ProjectManagement;
using get_project_management::ProjectManagementResponse;
using get_project_management::ProjectStructure;

ProjectManagement ProjectManagementFromJson(const QByteArray& body);
