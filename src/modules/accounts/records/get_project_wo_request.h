/*
 * Describes the JSON of one page of work orders as nested structs, each with an io() that pairs
 * keys with fields. The outer object holds the Response, which holds the orders, the filter
 * entries and the offset; each order holds its own list of images. A QString field has no separate
 * state for a missing value, while a Text field can be missing and is tested or given a default
 * before use.
 */
#pragma once

#include <QByteArray>
#include <QList>

#include "core/json_record.h"

// A page of work orders of one approval state, with the invoice states the issued list filters by.
namespace get_project_wo_request {

struct UploadNoteImage {
    QString image_name;
    template <class Io> void io(Io& f) { f.textOrEmpty("image_name", image_name); }
};

// One work order.
struct WoOrderList {
    QString company_name;
    Text company_id;
    QString wo_order_no;
    QString wo_order_id;
    QString project_id;
    Text towar_id;
    Text grade_id;
    QString contract_type;
    // The card turns this into its total line, unless wo_mask_flag hides the amounts.
    Text value_total; // a number or "" (a number in the JSON is taken too)
    Text value_one;
    Text value_two;
    QString est_date;
    Text gst_amount;
    Text discount_amount;
    Text retention_value;
    Text wo_is_issued;
    Text wo_issued_by;
    QString project_name;
    Text approved_by;
    Text remarks;
    // Empty means there was no re-approval: an issued order then reads "Issued" instead of
    // "Re-Issued", and the card has no reason line.
    QString re_approved_reson;
    // "1" puts a star beside the order number; other values show none.
    QString is_star_marked;
    // The files behind the VIEW BOQ button; an empty list leaves the button out.
    QList<UploadNoteImage> upload_note_image;
    // Shown in brackets after wo_checked_by, and only when that name is not empty.
    QString wo_checked_by_date;
    QString wo_checked_by;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("company_name", company_name);
        f.text("company_id", company_id);
        f.textOrEmpty("wo_order_no", wo_order_no);
        f.textOrEmpty("wo_order_id", wo_order_id);
        f.textOrEmpty("project_id", project_id);
        f.text("towar_id", towar_id);
        f.text("grade_id", grade_id);
        f.textOrEmpty("contract_type", contract_type);
        f.textOrNumber("value_total", value_total);
        f.textOrNumber("value_one", value_one);
        f.textOrNumber("value_two", value_two);
        f.textOrEmpty("est_date", est_date);
        f.textOrNumber("gst_amount", gst_amount);
        f.textOrNumber("discount_amount", discount_amount);
        f.textOrNumber("retention_value", retention_value);
        f.text("wo_is_issued", wo_is_issued);
        f.text("wo_issued_by", wo_issued_by);
        f.textOrEmpty("project_name", project_name);
        f.text("approved_by", approved_by);
        f.text("remarks", remarks);
        f.textOrEmpty("re_approved_reson", re_approved_reson);
        f.textOrEmpty("is_star_marked", is_star_marked);
        f.requiredList("upload_note_image", upload_note_image, ListRule::NullFails);
        f.textOrEmpty("wo_checked_by_date", wo_checked_by_date);
        f.textOrEmpty("wo_checked_by", wo_checked_by);
    }
};

// One entry of the invoice filter.
struct InvoiceFilterList {
    // Sent back as invoice_status once the entry is chosen; a missing id counts as "".
    Text id;
    QString name;
    // Stays text because it is only put in brackets after the name.
    QString invoice_count;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.textOrEmpty("name", name);
        f.numberText("invoice_count", invoice_count);
    }
};

struct ResponseGetProjectWoRequest {
    Text error_code;
    Text msg;
    // Goes to the paged list together with the rows of this page.
    Text offset;
    QList<WoOrderList> wo_order_list;
    Text wo_mask_flag; // "1": amounts are masked
    // With each page taken, these replace the choices of the filter dialog.
    QList<InvoiceFilterList> invoice_filter_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("offset", offset);
        f.requiredList("wo_order_list", wo_order_list, ListRule::NullFails);
        f.text("wo_mask_flag", wo_mask_flag);
        f.list("invoice_filter_list", invoice_filter_list);
    }
};

struct GetProjectWoRequest {
    ResponseGetProjectWoRequest Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_project_wo_request

using get_project_wo_request::GetProjectWoRequest;
using get_project_wo_request::ResponseGetProjectWoRequest;

GetProjectWoRequest getProjectWoRequestFromJson(const QByteArray& body);
