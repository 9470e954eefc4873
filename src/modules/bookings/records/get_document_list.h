/*
 * Describes the reply that lists a flat buyer's documents. The outer GetDocumentList holds an
 * optional Response, which carries single letters as texts and the demand notes and invoices as
 * two lists of the same row type.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

// A flat buyer's letters, demand notes and invoices.
namespace get_document_list {

// One demand note or invoice.
struct FlatBuyer {
    Text title;
    Text amount_due;
    Text due_date;
    Text view_pdf; // a file name
    template <class Io> void io(Io& f) {
        f.text("title", title);
        // The one figure of the row, so it goes through numberText while the others use text; it
        // is still stored as Text.
        f.numberText("amount_due", amount_due);
        f.text("due_date", due_date);
        f.text("view_pdf", view_pdf);
    }
};

struct ResponseGetDocumentList {
    Text error_code;
    Text msg;
    Text bank_letter;       // the letter's full address
    Text flat_allot_letter; // a file name
    // Both lists hold FlatBuyer, so a row itself doesn't tell a demand note from an invoice; the
    // caller must remember which list it took.
    QList<FlatBuyer> flat_buyer_demand_note;
    QList<FlatBuyer> flat_buyer_invoice_data;
    Text costom_chares_letter;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("bank_letter", bank_letter);
        f.text("flat_allot_letter", flat_allot_letter);
        f.list("flat_buyer_demand_note", flat_buyer_demand_note);
        f.list("flat_buyer_invoice_data", flat_buyer_invoice_data);
        f.text("costom_chares_letter", costom_chares_letter);
    }
};

struct GetDocumentList {
    std::optional<ResponseGetDocumentList> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_document_list

get_document_list::GetDocumentList getDocumentListFromJson(const QByteArray& body);
