/*
 * Describes one page of tenants with its totals and sort options. TenantList wraps an optional
 * Response, whose tenant_list holds one element per tenant, each with its own list of rent years.
 * Almost every value is kept as Text; the exception is obtain_name, which io() converts to and
 * from an enum through the two functions declared here.
 */
#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <type_traits>

#include "core/json_record.h"

// One page of the tenants of a project and tower, with the totals and the sort options.
namespace tenant_list {

// A new value needs a branch in both conversion functions, or it would read as none and be written
// as no text.
enum class ObtainName { RENT };

// "Rent" is the one text the service sends; any other reads as none.
std::optional<ObtainName> obtainNameFromText(const Text& text);
// The reverse of obtainNameFromText: RENT gives "Rent" and none gives no text.
Text obtainNameText(const std::optional<ObtainName>& value);

struct FilterArr {
    Text id;
    Text title;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("title", title);
    }
};

// One year of a tenant's rent.
struct RentYear {
    Text year_name;
    Text paid; // "1": paid
    Text amount_per_year;
    template <class Io> void io(Io& f) {
        f.text("year_name", year_name);
        // A flag that goes through numberText like a figure, yet is stored as Text, so it is
        // compared with "1" and not with a number.
        f.numberText("paid", paid);
        // Takes the value as text or as a number, unlike the paid flag above, which uses
        // numberText.
        f.textOrNumber("amount_per_year", amount_per_year);
    }
};

struct TenantListElement {
    Text tenant_id;
    Text tenant_name;
    Text mobile;
    Text email;
    Text room_no;
    // A separate key from obtain_name and kept as plain text, so a value the enum doesn't know
    // leaves this one untouched.
    Text obtain;
    std::optional<ObtainName> obtain_name;
    Text user_residnt;
    Text user_residnt_name; // "Resident" picks the badge's colours
    Text number_allocated;
    Text number_allocated_details;
    Text category_id_fk;
    Text area_in_sqft;
    Text proposed_area_in_sqft;
    Text total_number_of_year;
    Text month_rent;
    Text category_name;
    Text doc_name_1; // "1": the document is there
    Text doc_name_2;
    Text doc_name_3;
    Text doc_name_4;
    Text doc_name_5;
    QList<RentYear> details; // a rent line each
    Text month_rent_grand_tot;
    template <class Io> void io(Io& f) {
        f.text("tenant_id", tenant_id);
        f.text("tenant_name", tenant_name);
        f.text("mobile", mobile);
        f.text("email", email);
        f.text("room_no", room_no);
        f.text("obtain", obtain);
        // The enum can't go straight through f.text, so each direction converts on its own side,
        // chosen at compile time by Io. A writer sends "Rent" for RENT; any other Io reads into a
        // temporary and converts it. A text such as "Lease" reads as none, so writing the record
        // back loses it.
        if constexpr (std::is_same_v<Io, JsonWriter>) {
            f.text("obtain_name", obtainNameText(obtain_name));
        } else {
            Text t;
            f.text("obtain_name", t);
            obtain_name = obtainNameFromText(t);
        }
        f.text("user_residnt", user_residnt);
        f.text("user_residnt_name", user_residnt_name);
        f.numberText("number_allocated", number_allocated);
        f.text("number_allocated_details", number_allocated_details);
        f.text("category_id_fk", category_id_fk);
        f.numberText("area_in_sqft", area_in_sqft);
        f.numberText("proposed_area_in_sqft", proposed_area_in_sqft);
        f.numberText("total_number_of_year", total_number_of_year);
        f.numberText("month_rent", month_rent);
        f.text("category_name", category_name);
        // The five document flags go through text, not numberText, although their values look like
        // numbers.
        f.text("doc_name_1", doc_name_1);
        f.text("doc_name_2", doc_name_2);
        f.text("doc_name_3", doc_name_3);
        f.text("doc_name_4", doc_name_4);
        f.text("doc_name_5", doc_name_5);
        f.list("details", details);
        f.numberText("month_rent_grand_tot", month_rent_grand_tot);
    }
};

struct ResponseTenantList {
    Text error_code;
    Text msg;
    // Kept as text, as it goes through text and not numberText like total_tenants.
    Text offset;
    QList<FilterArr> filter_arr;
    Text total_tenants;
    Text signed_consents;
    Text registered_paa;
    // Shares its name with the enclosing namespace; inside this struct the plain name means the
    // member.
    QList<TenantListElement> tenant_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("offset", offset);
        f.list("filter_arr", filter_arr);
        f.numberText("total_tenants", total_tenants);
        // These two totals go through text while total_tenants uses numberText; keep the
        // difference when adding totals.
        f.text("signed_consents", signed_consents);
        f.text("registered_paa", registered_paa);
        f.list("tenant_list", tenant_list);
    }
};

struct TenantList {
    std::optional<ResponseTenantList> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace tenant_list

tenant_list::TenantList tenantListFromJson(const QByteArray& body);
