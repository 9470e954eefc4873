/*
 * Describes a project's team as nested records: the outer object, its "Response", the companies in
 * it, and the members of each company. Each level hands its keys to a templated io, which passes
 * on to the level below.
 */
#pragma once

#include <QList>

#include "core/json_record.h"
#include "core/records/get_project_management.h"

namespace get_team_list {

// The member record of this reply has the same keys as the project home's.
using MemberDetail = get_project_management::MemberDetails;

struct TemaDetail {
    Text company_id;
    Text compay_name;
    Text type_name;
    QList<MemberDetail> member_details;
    template <class Io> void io(Io& f) {
        f.text("company_id", company_id);
        // The key string is part of the reply's format, so its spelling can't be changed on this
        // side alone. The same goes for "Tema_Details" below.
        f.text("compay_name", compay_name);
        f.text("type_name", type_name);
        f.requiredList("member_details", member_details, ListRule::NullFails | ListRule::SkipNullEntries);
    }
};

struct ResponseGetTeamList {
    Text error_code;
    Text msg;
    QList<TemaDetail> Tema_Details;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("Tema_Details", Tema_Details, ListRule::NullFails | ListRule::SkipNullEntries);
    }
};

struct GetTeamList {
    ResponseGetTeamList Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_team_list

using get_team_list::GetTeamList;
using get_team_list::MemberDetail;
using get_team_list::ResponseGetTeamList;
using get_team_list::TemaDetail;

GetTeamList getTeamListFromJson(const QByteArray& body);
