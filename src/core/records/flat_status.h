/*
 * Models the inventory reply as nested records, from Response through its list of floors to each
 * floor's units, with their buyers and charges. Each record's io() template names its keys once
 * and serves both reading and writing, depending on the Io type passed in. Where the two
 * directions must differ, the code branches at compile time on whether Io is JsonWriter.
 * Enumerated texts go through enumField and the shared value tables.
 */
#pragma once

#include <QList>
#include <QPair>
#include <optional>

#include "core/json_record.h"
#include "core/records/get_broker_details.h"

// The floors of a tower with their units, for the inventory grid.
namespace flat_status {

// A new member also needs its text in nameValues, or it is neither recognised on reading nor
// written as a text.
enum class Name { ADVANCE_MAINTENANCE, ADVANCE_PAYMENT, DEVELOPMENT_CHARGES, LEGAL, SECURITY, STAMP_DUTY };
enum class Unit { LUMSUM };

// The texts of an enumeration; a text that names no member reads as absent.
template <class E> struct EnumValues {
    QList<QPair<QString, E>> map;
    // An absent text matches nothing, and neither does an empty one unless the table lists it.
    std::optional<E> of(const Text& text) const {
        for (const auto& [t, e] : map)
            if (text && *text == t)
                return e;
        return std::nullopt;
    }
    // Member and text swapped, in table order, for the writing side of enumField.
    QList<QPair<E, QString>> reverse() const {
        QList<QPair<E, QString>> out;
        for (const auto& [t, e] : map)
            out.append({e, t});
        return out;
    }
};
// These tables are filled during static initialisation in flat_status.cpp, so static objects of
// other source files must not depend on them while they are being built.
extern const EnumValues<Name> nameValues;
extern const EnumValues<Unit> unitValues;

// Carries an enumeration as its text. A text missing from the table becomes nullopt on reading, so
// writing the record back does not restore it.
template <class Io, class E> void enumField(Io& f, const char* key, std::optional<E>& v, const EnumValues<E>& values) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        // `t` stays absent when `v` is empty or its member has no text. If two texts shared a
        // member, the later entry would be written, as the loop does not stop at a match.
        Text t;
        for (const auto& [e, text] : values.reverse())
            if (v && *v == e)
                t = text;
        f.text(key, t);
    } else {
        // Any Io other than JsonWriter is treated as a reader: the text is fetched first, then
        // looked up.
        Text t;
        f.text(key, t);
        v = values.of(t);
    }
}

// One charge on a unit. Its amounts go through numberText and stay texts, so calculating with them
// needs a conversion first.
struct CustomCharge {
    Text calculated;
    Text charges_id;
    Text collected;
    Text id;
    Text value;
    Text total_value;
    std::optional<Name> name;
    Text charges_gst;
    Text status;
    std::optional<Unit> unit;
    template <class Io> void io(Io& f) {
        f.numberText("calculated", calculated);
        f.text("charges_id", charges_id);
        f.numberText("collected", collected);
        f.text("id", id);
        f.numberText("value", value);
        f.numberText("total_value", total_value);
        enumField(f, "name", name, nameValues);
        f.text("charges_gst", charges_gst);
        f.text("status", status);
        enumField(f, "unit", unit, unitValues);
    }
};

// One unit of a floor. `isSelected` is the grid's own mark, never read from the reply.
struct FlatDetail {
    Text floor_type_id;
    Text flat_name;
    Text flat_id;
    Text inventry_flat_name;
    Text flat_area;
    Text inventry_flat_type;
    Text floor_number;
    Text masnory_name;
    Text available_park;
    Text is_parking;
    Text flat_type;
    Text available_status;
    Text registration_doc;
    QList<get_broker_details::FlatBuyerRequest> flat_buyer_details;
    // A list of lists in the JSON too; the nesting is kept, not flattened.
    QList<QList<CustomCharge>> custom_charges;
    bool isSelected = false;
    template <class Io> void io(Io& f) {
        f.text("floor_type_id", floor_type_id);
        f.text("flat_name", flat_name);
        f.text("flat_id", flat_id);
        f.text("inventry_flat_name", inventry_flat_name);
        f.numberText("flat_area", flat_area);
        f.text("inventry_flat_type", inventry_flat_type);
        f.text("floor_number", floor_number);
        f.text("masnory_name", masnory_name);
        f.numberText("available_park", available_park);
        f.text("is_parking", is_parking);
        f.text("flat_type", flat_type);
        f.text("available_status", available_status);
        // The directions differ in key order and in isSelected: the writer puts registration_doc
        // last, while the reader takes it before the two lists.
        if constexpr (std::is_same_v<Io, JsonWriter>) {
            f.list("flat_buyer_details", flat_buyer_details);
            f.listOfLists("custom_charges", custom_charges);
            // Written as false whatever the field holds, so a mark made in the grid does not
            // survive writing and reading back.
            f.boolean("isSelected", std::optional<bool>(false));
            f.text("registration_doc", registration_doc);
        } else {
            f.text("registration_doc", registration_doc);
            f.list("flat_buyer_details", flat_buyer_details);
            f.listOfLists("custom_charges", custom_charges);
        }
    }
};

// One floor with its units.
struct FloorDetails {
    Text mst_inventry_floor_id;
    Text floor_name;
    Text masonry_id_fk;
    QList<FlatDetail> flat_details;
    template <class Io> void io(Io& f) {
        f.text("mst_inventry_floor_id", mst_inventry_floor_id);
        f.text("floor_name", floor_name);
        f.text("masonry_id_fk", masonry_id_fk);
        f.list("flat_details", flat_details);
    }
};

// A wrapper for one list entry; floor_details is optional, so check it before use.
struct FlatAvailableList {
    std::optional<FloorDetails> floor_details;
    template <class Io> void io(Io& f) { f.object("floor_details", floor_details); }
};

struct FlatStatusResponse {
    Text error_code;
    Text msg;
    QList<FlatAvailableList> flat_available_list;
    Text user_id;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("flat_available_list", flat_available_list);
        f.text("user_id", user_id);
    }
};

// The outermost object. Response is optional, so callers must test it before reaching for
// error_code or the floors.
struct FlatStatus {
    std::optional<FlatStatusResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace flat_status

flat_status::FlatStatus flatStatusFromJson(const QByteArray& body);
