/*
 * Holds the records for a reply with the concrete grades booked for a slab. The envelope leads to
 * the response, the response to its bookings, and a booking to its own grade types, with io naming
 * the JSON keys at every level.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

namespace rcc_booking_details {

struct GradeType {
    Text grade_type_id;
    Text grade_type_name;
    template <class Io> void io(Io& f) {
        f.text("grade_type_id", grade_type_id);
        f.text("grade_type_name", grade_type_name);
    }
};

// One material grade booked for a slab: estimated, ordered and the change between them.
struct BookingDetail {
    Text grade_id;
    Text name;
    Text unit;
    // Misspelt to match its key "est_qunatity"; the key must stay as it is for the value to be
    // found. Quantities and amounts are text, so compare them as numbers only after converting.
    Text est_qunatity;
    Text amount;
    Text order_quantity;
    Text order_amount;
    Text grade_percentage;
    QList<GradeType> grade_type;
    template <class Io> void io(Io& f) {
        f.text("grade_id", grade_id);
        f.text("name", name);
        f.text("unit", unit);
        f.numberText("est_qunatity", est_qunatity);
        f.numberText("amount", amount);
        f.numberText("order_quantity", order_quantity);
        f.numberText("order_amount", order_amount);
        f.numberText("grade_percentage", grade_percentage);
        f.list("grade_type", grade_type);
    }
};

struct ResponseRccBookingDetails {
    Text error_code;
    Text msg;
    QList<BookingDetail> booking_details;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("booking_details", booking_details);
    }
};

struct RccBookingDetails {
    // Empty until a response has been read into it, so test it before use.
    std::optional<ResponseRccBookingDetails> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace rcc_booking_details

using rcc_booking_details::BookingDetail;
using rcc_booking_details::RccBookingDetails;
using rcc_booking_details::ResponseRccBookingDetails;

RccBookingDetails rccBookingDetailsFromJson(const QByteArray& body);
