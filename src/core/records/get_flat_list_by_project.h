/*
 * Maps the choices of a booking form between JSON and typed records. GetFlatListByProject holds an
 * optional Response, which gathers finishing types, podiums with their parking places,
 * percentages, flats, charges and brokers. Each record's io serves reading and writing, and where
 * the two differ in key order or in type it branches on JsonWriter. FlatList, ParkingList and
 * FinishingBookList are shared with the booking and template records, so a changed key there
 * changes those replies as well.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"
#include "core/records/sales_dates.h"

// The flats, podiums, charges and brokers a booking form offers. The writers' key orders reach the service:
// the forms send these records back as JSON texts.
namespace get_flat_list_by_project {

// An entry carries a buyer's contact and identity data beside the flat's own. Each of these fields
// may be without a value.
struct FlatList {
    Text flat_name;
    Text flat_id;
    Text inventry_flat_name;
    Text flat_area;
    Text masonry_id_fk;
    Text masnory_name;
    Text floor_number;
    Text buyer_name;
    Text mobile_number;
    Text emailid;
    Text address;
    Text pan;
    Text aadhar;
    template <class Io> void io(Io& f) {
        f.text("flat_name", flat_name);
        f.text("flat_id", flat_id);
        f.text("inventry_flat_name", inventry_flat_name);
        f.numberText("flat_area", flat_area);
        f.text("masonry_id_fk", masonry_id_fk);
        f.text("masnory_name", masnory_name);
        f.text("floor_number", floor_number);
        f.text("buyer_name", buyer_name);
        f.text("mobile_number", mobile_number);
        f.text("emailid", emailid);
        f.text("address", address);
        f.text("pan", pan);
        f.text("aadhar", aadhar);
    }
};

struct ParkingList {
    Text parking_serial_no;
    Text mst_parking_id;
    // A plain QString and not a Text: it has no absent state, so it can be compared with "true"
    // directly.
    QString selected; // "true" when the place belongs to the booking in hand
    template <class Io> void io(Io& f) {
        f.text("parking_serial_no", parking_serial_no);
        f.text("mst_parking_id", mst_parking_id);
        f.textOrEmpty("selected", selected);
    }
};

struct PodiumList {
    Text flat_name;
    Text flat_id;
    Text inventry_flat_name;
    Text flat_area;
    QString available = QStringLiteral("0"); // free parking places
    QList<ParkingList> parking_list;
    template <class Io> void io(Io& f) {
        f.text("flat_name", flat_name);
        f.text("flat_id", flat_id);
        f.text("inventry_flat_name", inventry_flat_name);
        f.numberText("flat_area", flat_area);
        if constexpr (std::is_same_v<Io, JsonWriter>) {
            f.numberText("available", available);
        } else {
            // available is a plain QString, so the reader goes through a Text that may stay
            // without a value. In that case available becomes "0", while a text such as "3" is
            // kept as it is. The assignment also replaces whatever available held before the read.
            Text t;
            f.numberText("available", t);
            available = t.value_or(QStringLiteral("0"));
        }
        f.list("parking_list", parking_list);
    }
};

struct Percentagate {
    Text stamp_durty;
    Text gst_per;
    template <class Io> void io(Io& f) {
        f.text("stamp_durty", stamp_durty);
        // Only gst_per is mapped as a number; stamp_durty is mapped as plain text, although both
        // are held as Text.
        f.numberText("gst_per", gst_per);
    }
};

// One of the project's other charges; written with `selected` eighth, although it is read last.
struct CustomCharge {
    Text id;
    Text charges_id;
    Text name;
    Text value;
    Text calculated;
    Text collected;
    Text charges_gst;
    Text total_value;
    Text unit;
    Text selected;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("charges_id", charges_id);
        f.text("name", name);
        f.numberText("value", value);
        f.numberText("calculated", calculated);
        f.numberText("collected", collected);
        f.text("charges_gst", charges_gst);
        if constexpr (std::is_same_v<Io, JsonWriter>) {
            // The two branches hold the same three keys in a different order. A key added to one
            // must be added to the other, or it would be read and never sent back, or the reverse.
            f.text("selected", selected);
            f.numberText("total_value", total_value);
            f.text("unit", unit);
        } else {
            f.numberText("total_value", total_value);
            f.text("unit", unit);
            f.text("selected", selected);
        }
    }
};

struct BorkerList {
    Text company_name;
    Text broker_id;
    Text brokerage_percent;
    template <class Io> void io(Io& f) {
        f.text("company_name", company_name);
        f.text("broker_id", broker_id);
        f.numberText("brokerage_percent", brokerage_percent);
    }
};

struct FinishingBookList {
    Text mst_finishing_id;
    Text mst_finishing_name;
    Text mst_finishing_status;
    std::optional<QDateTime> mst_finishing_update_at;
    std::optional<QDateTime> mst_finishing_created_at;
    template <class Io> void io(Io& f) {
        f.text("mst_finishing_id", mst_finishing_id);
        f.text("mst_finishing_name", mst_finishing_name);
        f.text("mst_finishing_status", mst_finishing_status);
        SalesDates::timestamp(f, "mst_finishing_update_at", mst_finishing_update_at);
        SalesDates::timestamp(f, "mst_finishing_created_at", mst_finishing_created_at);
    }
};

struct ResponseGetFlatListByProject {
    Text error_code;
    Text msg;
    QList<FinishingBookList> finishing_book_list;
    QList<PodiumList> podium_list;
    // The one nested record here that is optional; the lists can only be empty. Test it before
    // reading stamp_durty or gst_per.
    std::optional<Percentagate> percentagate;
    QList<FlatList> flat_list;
    QList<QList<CustomCharge>> custom_charges;
    QList<BorkerList> borker_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("finishing_book_list", finishing_book_list);
        f.list("podium_list", podium_list);
        f.object("percentagate", percentagate);
        f.list("flat_list", flat_list);
        f.listOfLists("custom_charges", custom_charges);
        f.list("borker_list", borker_list);
    }
};

struct GetFlatListByProject {
    // Test this for a value first; error_code and the lists cannot be reached without it.
    std::optional<ResponseGetFlatListByProject> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_flat_list_by_project

get_flat_list_by_project::GetFlatListByProject getFlatListByProjectFromJson(const QByteArray& body);
