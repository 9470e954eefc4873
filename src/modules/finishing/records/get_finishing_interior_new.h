#pragma once

#include <QList>

#include "core/json_record.h"

// The interior finishing entries of a tower: per entry a grid of units by materials.
namespace get_finishing_interior_new {

struct HeaderPart {
    Text name;
    Text id;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.text("id", id);
    }
};

// One cell of the grid; read as name, id, finishing_qty, floor_id, consume_qty.
struct BodyPart {
    Text name;
    Text id;
    Text finishing_qty;
    Text floor_id;
    Text consume_qty;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.text("id", id);
        f.numberText("finishing_qty", finishing_qty);
        f.numberText("consume_qty", consume_qty);
        f.text("floor_id", floor_id);
    }
};

using BodyRows = QList<QList<BodyPart>>;

// Reads or writes a list of rows, each a list of cells (absent or null: no rows).
void bodyRows(JsonReader& f, const char* key, BodyRows& v);
void bodyRows(JsonWriter& f, const char* key, const BodyRows& v);

struct FinalResultInterior {
    QList<HeaderPart> header_part;
    BodyRows body_part;
    template <class Io> void io(Io& f) {
        f.list("header_part", header_part);
        bodyRows(f, "body_part", body_part);
    }
};

struct Response {
    QList<FinalResultInterior> final_result;
    template <class Io> void io(Io& f) { f.list("final_result", final_result); }
};

} // namespace get_finishing_interior_new
