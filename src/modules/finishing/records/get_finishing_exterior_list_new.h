/*
 * Reads the reply's items and writes the saved quantities through io templates that tie each JSON
 * key to a member. Response holds the list that is read; FinalResultTemp is the smaller record of
 * a quantity and an id for saving.
 */
#pragma once

#include <QList>

#include "core/json_record.h"

// The exterior finishing items of a tower.
namespace get_finishing_exterior_list_new {

struct FinalResult {
    Text project_id_fk;
    Text towar_id_fk;
    Text finishing_name;
    Text finishing_unit;
    Text unit_name;
    Text cetify_quantity;
    Text boq_quantity;
    Text finishing_id;
    template <class Io> void io(Io& f) {
        f.text("project_id_fk", project_id_fk);
        f.text("towar_id_fk", towar_id_fk);
        f.text("finishing_name", finishing_name);
        f.text("finishing_unit", finishing_unit);
        f.text("unit_name", unit_name);
        // The key must keep this exact spelling, or the value would not be found.
        f.numberText("cetify_quantity", cetify_quantity);
        f.numberText("boq_quantity", boq_quantity);
        f.text("finishing_id", finishing_id);
    }
};

// The payload of the reply's "Response".
struct Response {
    QList<FinalResult> final_result;
    template <class Io> void io(Io& f) { f.list("final_result", final_result); }
};

// One item of the save.
struct FinalResultTemp {
    Text qty;
    Text id;
    template <class Io> void io(Io& f) {
        f.numberText("qty", qty);
        f.text("id", id);
    }
};

} // namespace get_finishing_exterior_list_new
