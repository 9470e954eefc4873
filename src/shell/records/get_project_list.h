/*
 * Maps the project-list reply onto plain records. Each struct names its JSON keys once in an io
 * template, and the object passed in decides what happens to each key, so the records hold no
 * parsing code. The nesting follows the JSON: the outermost record holds an optional Response, and
 * that holds the lists of users and projects.
 */
#pragma once

#include <QList>

#include "core/json_record.h"

namespace get_project_list {

// Member type and io call go together: the plain QString fields use requiredText, the Text fields
// use text. Change both when a field becomes optional.
struct UserDetails {
    QString user_id;
    QString mobile_no;
    QString user_name;
    Text company_id;
    Text company_name;
    Text user_profile;
    Text desingnation;
    Text profile_img;
    template <class Io> void io(Io& f) {
        f.requiredText("user_id", user_id);
        f.requiredText("mobile_no", mobile_no);
        f.requiredText("user_name", user_name);
        f.text("company_id", company_id);
        f.text("company_name", company_name);
        f.text("user_profile", user_profile);
        // This spelling is the key looked up in the reply; changing the string asks for a
        // different key.
        f.text("desingnation", desingnation);
        f.text("profile_img", profile_img);
    }
};

// The three QString fields are read with textOrEmpty, so readers need no separate case for an
// absent value.
struct ProjectDetails {
    Text project_id;
    QString towar_id;
    QString tower_name;
    Text project_name;
    Text place_name;
    Text is_admin;
    Text end_dt;
    Text project_issue;
    QString project_img_name;
    Text contractor_magic_link;
    Text vend_magic_link;
    Text consultant_magic_link;
    template <class Io> void io(Io& f) {
        f.text("project_id", project_id);
        f.textOrEmpty("towar_id", towar_id);
        f.textOrEmpty("tower_name", tower_name);
        f.text("project_name", project_name);
        f.text("place_name", place_name);
        f.text("is_admin", is_admin);
        f.text("end_dt", end_dt);
        f.text("project_issue", project_issue);
        f.textOrEmpty("project_img_name", project_img_name);
        f.text("contractor_magic_link", contractor_magic_link);
        f.text("vend_magic_link", vend_magic_link);
        f.text("consultant_magic_link", consultant_magic_link);
    }
};

// The flags stay text as they came; nothing here turns them into bool, so a reader has to compare
// the value itself.
struct getprojectlistResponse {
    Text error_code;
    Text msg;
    Text sale_mag_active;
    Text accounts_tab_active;
    Text contractor_active;
    Text supplier_active;
    Text account_mag_active;
    Text order_history_tab_active;
    Text is_consultant;
    Text is_developer;
    Text is_contractor;
    QList<UserDetails> user_details;
    QList<ProjectDetails> project_details;
    Text project_img_path;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("sale_mag_active", sale_mag_active);
        f.text("accounts_tab_active", accounts_tab_active);
        f.text("contractor_active", contractor_active);
        f.text("supplier_active", supplier_active);
        f.text("account_mag_active", account_mag_active);
        f.text("order_history_tab_active", order_history_tab_active);
        f.text("is_consultant", is_consultant);
        f.text("is_developer", is_developer);
        f.text("is_contractor", is_contractor);
        f.list("user_details", user_details);
        f.list("project_details", project_details);
        f.text("project_img_path", project_img_path);
    }
};

// Response may be absent, so check it before dereferencing.
struct getprojectlist {
    std::optional<getprojectlistResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_project_list

using get_project_list::getprojectlist;
using get_project_list::getprojectlistResponse;

getprojectlist getprojectlistFromJson(const QByteArray& body);
