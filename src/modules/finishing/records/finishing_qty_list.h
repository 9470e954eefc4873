/*
 * Holds the reply as plain structs whose io templates pair each JSON key with a member, for
 * whichever Io is passed. FinishingQtyListResponse is the root: it reaches three lists of records,
 * and each FinishingConsumeDetail leads on to its own documents. Values are kept as text apart
 * from the two times.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "core/json_date_time.h"
#include "core/json_record.h"

// The certifications of one finishing item and floor, with the unit and contractor choices.
namespace finishing_qty_list {

struct DocumentList {
    Text document_id;
    Text document_name;
    template <class Io> void io(Io& f) {
        f.text("document_id", document_id);
        f.text("document_name", document_name);
    }
};

// The quantity goes through numberText and is still held as text, while ids, names and status go
// through text. The keys, with spellings such as finishing_consum_qty, must match the service's
// exactly.
struct FinishingConsumeDetail {
    Text mst_finishing_consume_id;
    Text finishing_id_fk;
    Text floor_id_fk;
    Text company_id_fk;
    Text finishing_consum_qty;
    Text finishing_consum_remark;
    Text user_id_fk;
    Text finishing_consum_status;
    std::optional<QDateTime> finishing_consum_update_at;
    std::optional<QDateTime> finishing_consum_created_at;
    Text company_name;
    Text user_name;
    Text unit_name;
    Text finishing_consume_unit_id;
    QList<DocumentList> document_list;
    template <class Io> void io(Io& f) {
        f.text("mst_finishing_consume_id", mst_finishing_consume_id);
        f.text("finishing_id_fk", finishing_id_fk);
        f.text("floor_id_fk", floor_id_fk);
        f.text("company_id_fk", company_id_fk);
        f.numberText("finishing_consum_qty", finishing_consum_qty);
        f.text("finishing_consum_remark", finishing_consum_remark);
        f.text("user_id_fk", user_id_fk);
        f.text("finishing_consum_status", finishing_consum_status);
        // Times go through the free function dateTimeField, not a call on f. The optional member
        // leaves room for a row without a time.
        dateTimeField(f, "finishing_consum_update_at", finishing_consum_update_at);
        dateTimeField(f, "finishing_consum_created_at", finishing_consum_created_at);
        f.text("company_name", company_name);
        f.text("user_name", user_name);
        f.text("unit_name", unit_name);
        f.text("finishing_consume_unit_id", finishing_consume_unit_id);
        f.list("document_list", document_list);
    }
};

struct CompanyDetail {
    Text company_name;
    Text company_id;
    template <class Io> void io(Io& f) {
        f.text("company_name", company_name);
        f.text("company_id", company_id);
    }
};

// This reply's own unit record; other replies have units of other shapes.
struct FinishingUnit {
    Text mst_finishing_unit_id;
    Text mst_finishing_unit_name;
    template <class Io> void io(Io& f) {
        f.text("mst_finishing_unit_id", mst_finishing_unit_id);
        f.text("mst_finishing_unit_name", mst_finishing_unit_name);
    }
};

struct FinishingQtyListResponse {
    QList<FinishingConsumeDetail> finishing_consume_details;
    // Stands once for the whole reply, not with each document.
    Text path;
    QList<FinishingUnit> finishing_unit;
    QList<CompanyDetail> company_details;
    template <class Io> void io(Io& f) {
        f.list("finishing_consume_details", finishing_consume_details);
        f.text("path", path);
        f.list("finishing_unit", finishing_unit);
        f.list("company_details", company_details);
    }
};

} // namespace finishing_qty_list
