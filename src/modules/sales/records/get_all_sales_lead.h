/*
 * Describes one page of the lead register as nested records: Response holds the page's leads and
 * counts, and each lead holds its own follow-ups. Every struct has an io that passes its members
 * to the given Io under their JSON keys. Values stay as Text apart from the creation time, so
 * screens that calculate or compare must convert them and allow for missing ones.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "core/json_record.h"
#include "core/records/sales_dates.h"

// A page of the sales-lead register: the leads with their follow-up history, the counts of the status tabs and
// whether contacts are to be masked.
namespace get_all_sales_lead {

// One lead. Phone and e-mail always come in full; masking is the screens' part.
struct SalesLead {
    Text mst_sales_lead_id;
    // Spellings such as towar, intrested and ethinicity are repeated in the JSON keys below;
    // correcting a key there would stop the field from being matched.
    Text project_id_fk;
    Text towar_id_fk;
    Text flat_buyer_id_fk;
    Text lead_buyer_name;
    Text lead_buyer_phone;
    Text lead_buyer_email;
    Text lead_requirement;
    // The budget as a value of its own; lead_budget_id_fk further down is a separate field with
    // its own key.
    Text lead_budget_value;
    Text lead_source;
    Text lead_intrested;
    Text lead_flat_id_fk;
    Text lead_location;
    Text broker_id_fk;
    Text sub_source_id_fk;
    Text ethinicity_id_fk;
    Text lead_stage_id_fk;
    Text lost_reason_id_fk;
    Text area_range_id_fk;
    Text location_id_fk;
    Text region_id_fk;
    Text lead_budget_id_fk;
    Text lead_source_id_fk;
    Text lead_update_access;
    Text lead_buyer_status;
    // Kept as Text, unlike the creation time below, so the two can't be compared without
    // converting one of them.
    Text lead_buyer_updated_at;
    std::optional<QDateTime> lead_buyer_created_at;
    Text sub_source_name;
    Text ethinicity_id_name;
    Text lead_stage_id_name;
    Text lost_reason_name;
    Text area_range_name;
    Text location_name;
    Text region_name;
    Text edit_flag;
    // Each follow-up is a map of texts, not a struct, so a misspelt key in a screen is not caught
    // when compiling.
    QList<TextMap> details; // the follow-ups, oldest first
    Text lead_owner;
    Text total_lead;
    Text flat_name;
    Text broker_name;
    Text lead_source_manager_id;
    Text source_manager_name;
    template <class Io> void io(Io& f) {
        f.text("mst_sales_lead_id", mst_sales_lead_id);
        f.text("project_id_fk", project_id_fk);
        f.text("towar_id_fk", towar_id_fk);
        f.text("flat_buyer_id_fk", flat_buyer_id_fk);
        f.text("lead_buyer_name", lead_buyer_name);
        f.text("lead_buyer_phone", lead_buyer_phone);
        f.text("lead_buyer_email", lead_buyer_email);
        f.text("lead_requirement", lead_requirement);
        // Passed through numberText, as the counts are, while the member itself remains Text.
        f.numberText("lead_budget_value", lead_budget_value);
        f.text("lead_source", lead_source);
        f.text("lead_intrested", lead_intrested);
        f.text("lead_flat_id_fk", lead_flat_id_fk);
        f.text("lead_location", lead_location);
        f.text("broker_id_fk", broker_id_fk);
        f.text("sub_source_id_fk", sub_source_id_fk);
        f.text("ethinicity_id_fk", ethinicity_id_fk);
        f.text("lead_stage_id_fk", lead_stage_id_fk);
        f.text("lost_reason_id_fk", lost_reason_id_fk);
        f.text("area_range_id_fk", area_range_id_fk);
        f.text("location_id_fk", location_id_fk);
        f.text("region_id_fk", region_id_fk);
        f.text("lead_budget_id_fk", lead_budget_id_fk);
        f.text("lead_source_id_fk", lead_source_id_fk);
        f.text("lead_update_access", lead_update_access);
        f.text("lead_buyer_status", lead_buyer_status);
        f.text("lead_buyer_updated_at", lead_buyer_updated_at);
        // The one lead field held as a date and time, hence the helper in place of f.text.
        SalesDates::timestamp(f, "lead_buyer_created_at", lead_buyer_created_at);
        f.text("sub_source_name", sub_source_name);
        f.text("ethinicity_id_name", ethinicity_id_name);
        f.text("lead_stage_id_name", lead_stage_id_name);
        f.text("lost_reason_name", lost_reason_name);
        f.text("area_range_name", area_range_name);
        f.text("location_name", location_name);
        f.text("region_name", region_name);
        f.text("edit_flag", edit_flag);
        // Takes textMaps rather than list because the entries have no io of their own.
        f.textMaps("details", details);
        f.text("lead_owner", lead_owner);
        f.numberText("total_lead", total_lead);
        f.text("flat_name", flat_name);
        f.text("broker_name", broker_name);
        f.text("lead_source_manager_id", lead_source_manager_id);
        f.text("source_manager_name", source_manager_name);
    }
};

struct ResponseGetAllSalesLead {
    Text error_code;
    Text msg;
    Text client_access;
    // Applies to the whole page, not to one lead. Since phone and e-mail arrive unmasked, a screen
    // that shows them has to look at this flag first.
    Text mask_contact;
    QList<SalesLead> sales_lead;
    // Text like the other fields, so convert it before doing arithmetic with it.
    Text offset;
    // These three counts stand beside the list, so they need not equal the number of leads in this
    // page.
    Text generated_lead;
    Text cancel_lead;
    Text converted_lead;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("client_access", client_access);
        f.text("mask_contact", mask_contact);
        f.list("sales_lead", sales_lead);
        f.text("offset", offset);
        f.numberText("generated_lead", generated_lead);
        f.numberText("cancel_lead", cancel_lead);
        f.numberText("converted_lead", converted_lead);
    }
};

struct GetAllSalesLead {
    // Empty when there is no Response to read, so test it before touching the leads.
    std::optional<ResponseGetAllSalesLead> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_all_sales_lead

get_all_sales_lead::GetAllSalesLead getAllSalesLeadFromJson(const QByteArray& body);
