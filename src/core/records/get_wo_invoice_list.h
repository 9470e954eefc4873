/*
 * Models the reply that lists a work order's invoices. Both Response and its invoice list are read
 * as required, while the texts around them may be absent.
 */
#pragma once

#include <QList>

#include "core/json_record.h"

namespace get_wo_invoice_list {

// One invoice uploaded against a work order.
struct InvoiceDatum {
    Text invoice_id;
    Text invoice_no;
    Text invoice_image;
    Text invoice_date;
    Text total_paid;
    Text total_amount;
    Text status; // "0" unpaid, "1" paid, anything else partly paid
    template <class Io> void io(Io& f) {
        f.text("invoice_id", invoice_id);
        f.text("invoice_no", invoice_no);
        f.text("invoice_image", invoice_image);
        f.text("invoice_date", invoice_date);
        // Amounts go through numberText and are still held as texts, so convert them before
        // working out what is left to pay.
        f.numberText("total_paid", total_paid);
        f.numberText("total_amount", total_amount);
        f.text("status", status);
    }
};

struct ResponseGetWoInvoiceList {
    Text error_code;
    Text msg;
    QList<InvoiceDatum> invoice_data;
    Text invoice_path;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("invoice_data", invoice_data);
        f.text("invoice_path", invoice_path);
    }
};

struct GetWoInvoiceList {
    // Not an optional, so callers reach the invoices without first testing for a Response.
    ResponseGetWoInvoiceList Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_wo_invoice_list

using get_wo_invoice_list::GetWoInvoiceList;
using get_wo_invoice_list::ResponseGetWoInvoiceList;

GetWoInvoiceList getWoInvoiceListFromJson(const QByteArray& body);
