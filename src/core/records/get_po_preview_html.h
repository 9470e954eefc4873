#pragma once

#include <QJsonValue>
#include <QList>

#include "core/json_record.h"

namespace get_po_preview_html {

// The order document as the service drew it.
struct PoStructure {
    Text subject;
    Text content;
    Text po_status;
    template <class Io> void io(Io& f) {
        f.text("subject", subject);
        f.text("content", content);
        f.text("po_status", po_status);
    }
};

// One price change of a grade of the order.
struct PriceStructure {
    Text trans_grade_type_name;
    Text grade_id_fk;
    Text slab_supplier_id;
    Text unit_price;
    Text old_price;
    Text po_no;
    Text unit_price_percentage; // the change in per cent, as text
    Text unit_price_difference; // a decimal number whose sign tells a rise from a fall
    template <class Io> void io(Io& f) {
        f.text("trans_grade_type_name", trans_grade_type_name);
        f.text("grade_id_fk", grade_id_fk);
        f.text("slab_supplier_id", slab_supplier_id);
        f.numberText("unit_price", unit_price);
        f.numberText("old_price", old_price);
        f.text("po_no", po_no);
        f.numberText("unit_price_percentage", unit_price_percentage);
        f.numberText("unit_price_difference", unit_price_difference);
    }
};

// A list whose entries are read as they come; the key must be there and hold a list.
template <class Io> void untypedList(Io& f, const char* key, QJsonValue& v) {
    f.value(key, v);
    if constexpr (!std::is_same_v<Io, JsonWriter>)
        if (!v.isArray())
            throw ParseError(QStringLiteral("%1 must be a list").arg(QLatin1String(key)));
}

struct ResponseGetPoPreviewHtml {
    Text error_code;
    Text msg;
    Text authorize_flag; // "0": the user may neither sign nor reject
    Text po_pdf;         // the order's stored PDF
    Text po_file_name;
    Text budget_not_set_msg;
    Text budget_over_buget;
    QList<PriceStructure> price_structure;
    QJsonValue budget_grade_details;
    Text signature_upload; // "1": the user's signature is on the service
    Text show_accounts;
    PoStructure po_structure;
    Text filePath; // the folder of the generated, temporary PDF
    Text fileName;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("authorize_flag", authorize_flag);
        f.text("po_pdf", po_pdf);
        f.text("po_file_name", po_file_name);
        f.text("budget_not_set_msg", budget_not_set_msg);
        f.text("budget_over_buget", budget_over_buget);
        f.requiredList("price_structure", price_structure, ListRule::NullFails);
        untypedList(f, "budget_grade_details", budget_grade_details);
        f.text("signature_upload", signature_upload);
        f.text("show_accounts", show_accounts);
        f.requiredObject("po_structure", po_structure);
        f.text("filePath", filePath);
        f.text("fileName", fileName);
    }
};

struct GetPoPreviewHtml {
    ResponseGetPoPreviewHtml Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_po_preview_html

// The reply of "po-structure-by-order": the order's generated PDF, its price changes and budget warnings.
get_po_preview_html::GetPoPreviewHtml getPoPreviewHtmlFromJson(const QByteArray& body);
