/*
 * Maps a project's plots between JSON and typed records. GetPlotListing leads to its Response,
 * which holds the site drawing, the plots and the floors; a PlotDetail has its outline points and
 * a list of flats, and a FlatDetail has the bookings on it. Those bookings are
 * get_broker_details::FlatBuyerRequest, so that record's mapping applies here unchanged. In the
 * Response io, error_code must be read before plot_drawing, because its value decides how the
 * drawing is read.
 */
#pragma once

#include <QJsonArray>
#include <QList>

#include "core/json_record.h"
#include "core/records/get_broker_details.h"

// The plots of a project laid out as plots: outlines over the site drawing, with their bookings.
namespace get_plot_listing {

// A point in the drawing's own coordinates, as decimal texts.
struct Move {
    Text x;
    Text y;
    template <class Io> void io(Io& f) {
        f.text("x", x);
        f.text("y", y);
    }
};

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
    QList<get_broker_details::FlatBuyerRequest> flat_buyer_details;
    // These entries stay raw JSON, whereas the charges inside flat_buyer_details are parsed into
    // typed records.
    QJsonArray custom_charges; // not interpreted here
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
        f.requiredList("flat_buyer_details", flat_buyer_details);
        f.requiredRawList("custom_charges", custom_charges);
    }
};

struct PlotDetail {
    Text plot_no;
    Text flat_id;
    Move move;
    QList<Move> plot_points;
    Text available_status; // "1" sold, "3" reserved
    Text flat_name;
    Text inventry_flat_type;
    Text inventry_flat_name;
    Text flat_area;
    Text masonry_id_fk;
    Text masnory_name;
    Text floor_number;
    QString selected; // "true" while chosen
    QList<FlatDetail> flat_details;
    template <class Io> void io(Io& f) {
        f.text("plot_no", plot_no);
        f.text("flat_id", flat_id);
        // move is a plain member, so a plot has one in any case, but its x and y can each lack a
        // value; test both before converting them to numbers.
        f.requiredObject("move", move);
        f.requiredList("plot_points", plot_points);
        f.text("available_status", available_status);
        f.text("flat_name", flat_name);
        f.text("inventry_flat_type", inventry_flat_type);
        f.text("inventry_flat_name", inventry_flat_name);
        f.numberText("flat_area", flat_area);
        f.text("masonry_id_fk", masonry_id_fk);
        f.text("masnory_name", masnory_name);
        if constexpr (std::is_same_v<Io, JsonWriter>) {
            // Writer and reader differ only in the order of these two keys: selected precedes
            // floor_number when written and follows it when read.
            f.textOrEmpty("selected", selected);
            f.text("floor_number", floor_number);
        } else {
            f.text("floor_number", floor_number);
            f.textOrEmpty("selected", selected);
        }
        f.requiredList("flat_details", flat_details);
    }
};

struct FloorDetail {
    Text flat_name;
    // The key is inventry_flat_id here, where the plot and flat records use flat_id.
    Text inventry_flat_id;
    template <class Io> void io(Io& f) {
        f.text("flat_name", flat_name);
        f.text("inventry_flat_id", inventry_flat_id);
    }
};

struct ResponseGetPlotListing {
    Text error_code;
    Text msg;
    Text plot_drawing; // the site drawing's full address; required in a successful reply
    QList<PlotDetail> plot_details;
    QList<FloorDetail> floor_details;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        if constexpr (std::is_same_v<Io, JsonWriter>) {
            f.text("plot_drawing", plot_drawing);
        } else if (error_code == QLatin1String("0")) {
            // requiredText is given a QString and not a Text, hence the local. With error_code "0"
            // the drawing has to be there; with another code, such as "1", the branch below reads
            // it as an ordinary text, so a refusal is not turned down for lacking one.
            QString drawing;
            f.requiredText("plot_drawing", drawing);
            plot_drawing = drawing;
        } else {
            f.text("plot_drawing", plot_drawing);
        }
        // Unlike the drawing, both lists are read the same way whatever error_code holds.
        f.requiredList("plot_details", plot_details);
        f.requiredList("floor_details", floor_details);
    }
};

struct GetPlotListing {
    ResponseGetPlotListing Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_plot_listing

get_plot_listing::GetPlotListing getPlotListingFromJson(const QByteArray& body);
