/*
 * Plain records for reading the interior quantities reply and for writing its save. Each io
 * template ties JSON keys to members, and the same list serves whichever Io is passed, so a key
 * changed here changes for reading and writing alike. The reply nests from final_details to heads
 * and items, then to each item's details; DetailTemp carries a cell back.
 */
#pragma once

#include <QList>

#include "core/json_record.h"

// The interior quantities grid: items by flat types, a quantity per flat in each cell.
namespace finishing_interior_quantification {

// The order of entries matters to the screen: the first titles the item column, the last the
// total, and those between are read in pairs, two to a cell column.
struct HeaderList {
    QString mst_inv_finish_type_id;
    QString project_id_fk;
    QString towar_id_fk;
    QString inv_finish_type_name;
    QString inv_finish_type_sqft;
    QString inv_finish_type_status;
    QString inv_finish_type_created_at;
    QString qty_per_flat;
    QString input_type_flag;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("mst_inv_finish_type_id", mst_inv_finish_type_id);
        f.textOrEmpty("project_id_fk", project_id_fk);
        f.textOrEmpty("towar_id_fk", towar_id_fk);
        f.textOrEmpty("inv_finish_type_name", inv_finish_type_name);
        f.textOrEmpty("inv_finish_type_sqft", inv_finish_type_sqft);
        f.textOrEmpty("inv_finish_type_status", inv_finish_type_status);
        f.textOrEmpty("inv_finish_type_created_at", inv_finish_type_created_at);
        f.numberText("qty_per_flat", qty_per_flat);
        f.textOrEmpty("input_type_flag", input_type_flag);
    }
};

// finishing_id and type_id return unchanged in DetailTemp, to say which cell a quantity belongs
// to.
struct Detail {
    QString id;
    QString input_punch;
    QString total_qty;
    QString total_boq;
    QString finishing_id;
    QString type_id;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("id", id);
        f.textOrEmpty("input_punch", input_punch);
        f.numberText("total_qty", total_qty);
        f.numberText("total_boq", total_boq);
        f.textOrEmpty("finishing_id", finishing_id);
        f.textOrEmpty("type_id", type_id);
    }
};

struct BodyList {
    QString finishing_id;
    QString name;
    QString unit;
    QList<Detail> details;
    QString total_boq;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("finishing_id", finishing_id);
        f.textOrEmpty("name", name);
        f.textOrEmpty("unit", unit);
        f.list("details", details);
        f.numberText("total_boq", total_boq);
    }
};

struct FinalDetails {
    QList<HeaderList> header_list;
    QList<BodyList> body_list;
    template <class Io> void io(Io& f) {
        f.list("header_list", header_list);
        f.list("body_list", body_list);
    }
};

struct FinishingInteriorQuantificationResponse {
    std::optional<FinalDetails> final_details;
    template <class Io> void io(Io& f) { f.object("final_details", final_details); }
};

// One cell of the save.
struct DetailTemp {
    // The screen fills this with braces in member order, and all three are strings, so reordering
    // the members would still compile and send values under the wrong keys.
    QString qty;
    QString finishing_id;
    QString type_id;
    template <class Io> void io(Io& f) {
        f.numberText("qty", qty);
        f.textOrEmpty("finishing_id", finishing_id);
        f.textOrEmpty("type_id", type_id);
    }
};

} // namespace finishing_interior_quantification
