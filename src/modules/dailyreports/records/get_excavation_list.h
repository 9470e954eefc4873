/*
 * Describes the reply behind a list of excavation trips: the trips themselves, overall totals, and
 * two summary lists that share one record type. Quantities and charges are kept as text and passed
 * through numberText, while the creation and update times become real date-times. The offset comes
 * beside the list as text, so it belongs to the reply as a whole and not to a trip.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "core/json_date_time.h"
#include "core/json_record.h"

namespace get_excavation_list {

// In `bottom_bar` one royalty type (value: the quantity, truck_value: the trucks); in `filter_bar` one truck
// size (value: the trucks).
struct BottomBar {
    Text id;
    Text name;
    Text value;
    Text truck_value;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
        f.numberText("value", value);
        f.numberText("truck_value", truck_value);
    }
};

// One truck trip of a slab.
struct FinalExcavalionList {
    Text mst_excavation_id;
    Text project_id_fk;
    Text towar_id_fk;
    Text slab_id_fk;
    // A code held as text, so compare it with "1" and not with the number 1; a null or unknown
    // code falls on the truck side. The readable name is a separate field, vehilce_type_name.
    Text vehicel_type; // "1": a hired vehicle with shifts; anything else a truck
    Text vehicel_no;
    Text truck_size;
    Text royality_type;
    // Optional text rather than a number: check for null and convert before adding loads up.
    Text cum_load_value;
    // Separate from challan_no further down; each has its own key, and neither is filled from the
    // other here.
    Text excavation_challan_no;
    Text hiring_charges;
    // The shift's dates and times stay as the text that came, in four separate fields, so working
    // out a shift's length means parsing and joining them first. A shift may end on a later date
    // than it started, which is why the end has its own date.
    Text shift_start_date;
    Text shift_start_time;
    Text shift_end_time;
    Text shift_end_date;
    Text consum_date;
    Text shift_required;
    Text excavation_used_for;
    Text from_excavation;
    Text user_id_fk;
    Text excavation_status;
    // These two are parsed, unlike the shift fields and consum_date, and are empty when no time is
    // held.
    std::optional<QDateTime> excavation_created_at;
    std::optional<QDateTime> excavation_updated_at;
    // The spelling differs from vehicel_type and is part of the JSON key as well, so a correction
    // in io would stop the field from being filled.
    Text vehilce_type_name;
    Text truck_size_name;
    Text challan_no;
    Text type_royality_name;
    // One trip can have several documents, hence a list of plain strings; it may be empty.
    QList<QString> chalan_document;
    Text user_name;
    template <class Io> void io(Io& f) {
        f.text("mst_excavation_id", mst_excavation_id);
        f.text("project_id_fk", project_id_fk);
        f.text("towar_id_fk", towar_id_fk);
        f.text("slab_id_fk", slab_id_fk);
        f.text("vehicel_type", vehicel_type);
        f.text("vehicel_no", vehicel_no);
        f.text("truck_size", truck_size);
        f.text("royality_type", royality_type);
        f.numberText("cum_load_value", cum_load_value);
        f.text("excavation_challan_no", excavation_challan_no);
        f.numberText("hiring_charges", hiring_charges);
        f.text("shift_start_date", shift_start_date);
        f.text("shift_start_time", shift_start_time);
        f.text("shift_end_time", shift_end_time);
        f.text("shift_end_date", shift_end_date);
        f.text("consum_date", consum_date);
        f.text("shift_required", shift_required);
        f.text("excavation_used_for", excavation_used_for);
        f.text("from_excavation", from_excavation);
        f.text("user_id_fk", user_id_fk);
        f.text("excavation_status", excavation_status);
        dateTimeField(f, "excavation_created_at", excavation_created_at);
        dateTimeField(f, "excavation_updated_at", excavation_updated_at);
        f.text("vehilce_type_name", vehilce_type_name);
        f.text("truck_size_name", truck_size_name);
        f.text("challan_no", challan_no);
        f.text("type_royality_name", type_royality_name);
        f.textList("chalan_document", chalan_document);
        f.text("user_name", user_name);
    }
};

struct GetExcavationListResponse {
    Text error_code;
    Text msg;
    QList<FinalExcavalionList> final_excavalion_list;
    // This total goes through numberText, but the four rock fields after it go through text, so
    // they need not arrive in the same form.
    Text total_value;
    Text hard_rock;
    Text soft_rock;
    Text murram_rock;
    Text sand_rock;
    // Both summaries come with the reply and are not computed from final_excavalion_list here, so
    // changing the trips in memory leaves them as they were.
    QList<BottomBar> bottom_bar;
    QList<BottomBar> filter_bar;
    Text offset;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("final_excavalion_list", final_excavalion_list);
        f.numberText("total_value", total_value);
        f.text("hard_rock", hard_rock);
        f.text("soft_rock", soft_rock);
        f.text("murram_rock", murram_rock);
        f.text("sand_rock", sand_rock);
        f.list("bottom_bar", bottom_bar);
        f.list("filter_bar", filter_bar);
        f.text("offset", offset);
    }
};

struct GetExcavationList {
    // Empty when the reply holds no such object, which differs from a Response whose trip list is
    // empty.
    std::optional<GetExcavationListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_excavation_list

using get_excavation_list::FinalExcavalionList;
using get_excavation_list::GetExcavationList;
using get_excavation_list::GetExcavationListResponse;

GetExcavationList getExcavationListFromJson(const QByteArray& body);
