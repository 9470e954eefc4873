/*
 * Maps the member list of a reply to records. Each record's io function names its JSON keys once,
 * and the same function serves reading and writing, depending on the Io type passed in.
 */
#pragma once

#include <QList>
#include <type_traits>

#include "core/json_record.h"

namespace get_all_members_by_project {

// A member of a project or of a meeting; `isSelected` is the chooser's mark, never read from a reply.
struct MemberDetail {
    // Field names follow the JSON keys, odd spellings included; a key string changed in io would
    // no longer find its value in the reply.
    Text member_name;
    Text contact_nubmer;
    Text member_id;
    Text Designation;
    Text profile_img;
    Text company_id;
    Text compay_name;
    Text type_name;
    bool isSelected = false;
    // Compares the mark too, so the same member marked and unmarked is unequal.
    bool operator==(const MemberDetail&) const = default;
    template <class Io> void io(Io& f) {
        f.text("member_name", member_name);
        f.text("contact_nubmer", contact_nubmer);
        f.text("member_id", member_id);
        f.text("Designation", Designation);
        f.text("profile_img", profile_img);
        f.text("company_id", company_id);
        f.text("compay_name", compay_name);
        f.text("type_name", type_name);
        // Written as a constant false whatever the mark is; for a reader this is dropped at
        // compile time.
        if constexpr (std::is_same_v<Io, JsonWriter>)
            f.boolean("isSelected", false);
    }
};

struct GetAllMembersByProjectResponse {
    Text error_code;
    Text msg;
    QList<MemberDetail> member_details;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("member_details", member_details);
    }
};

struct GetAllMembersByProject {
    std::optional<GetAllMembersByProjectResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_all_members_by_project

using get_all_members_by_project::GetAllMembersByProject;
using get_all_members_by_project::GetAllMembersByProjectResponse;

GetAllMembersByProject getAllMembersByProjectFromJson(const QByteArray& body);
