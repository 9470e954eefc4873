/*
 * Holds a reply that lists bookings. Parsing goes from the outer record into an optional Response,
 * whose rows reuse the booking record of the broker details, so a change to that record changes
 * this reply too.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"
#include "core/records/get_broker_details.h"

// One page of the bookings behind a money figure of the sales dashboard.
namespace get_project_buyer_list {

struct ResponseWsgetprojectbuyerlist {
    Text error_code;
    Text msg;
    QList<get_broker_details::FlatBuyerRequest> project_buyer_details_list;
    Text offset;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("project_buyer_details_list", project_buyer_details_list);
        f.text("offset", offset);
    }
};

struct Wsgetprojectbuyerlist {
    // Test this before use: a body without a Response leaves it empty.
    std::optional<ResponseWsgetprojectbuyerlist> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_project_buyer_list

get_project_buyer_list::Wsgetprojectbuyerlist wsgetprojectbuyerlistFromJson(const QByteArray& body);
