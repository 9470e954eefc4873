/*
 * Describes the reply that supplies the choices for excavation entries. Three separate lists share
 * one element type, so an element does not tell which list it came from, and code that passes one
 * on must keep track of that.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

namespace get_default_excavation_list {

// One choice of the vehicle-type, truck-size and royalty-type lists.
struct TruckSize {
    Text id;
    Text name;
    // Held as text but passed through numberText, unlike id and name, so it needs a conversion
    // before any arithmetic.
    Text value;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
        f.numberText("value", value);
    }
};

struct GetDefaultExcavationListResponse {
    Text error_code;
    Text msg;
    QList<TruckSize> vehicle_type;
    QList<TruckSize> truck_size;
    QList<TruckSize> type_royality;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("vehicle_type", vehicle_type);
        f.list("truck_size", truck_size);
        f.list("type_royality", type_royality);
    }
};

struct GetDefaultExcavationList {
    // Can be empty, in which case there are no lists to read.
    std::optional<GetDefaultExcavationListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_default_excavation_list

using get_default_excavation_list::GetDefaultExcavationList;
using get_default_excavation_list::GetDefaultExcavationListResponse;
using get_default_excavation_list::TruckSize;

GetDefaultExcavationList getDefaultExcavationListFromJson(const QByteArray& body);
