#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"
#include "core/records/get_broker_details.h"

// One page of the bookings of a project and tower, with the totals bar and the filter options.
namespace get_sale_buyer_request {

// A filter option: its id goes out as "order_status".
struct OrderShort {
    Text id;
    Text name;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
    }
};

struct ResponseGetSaleBuyerRequest {
    Text error_code;
    Text msg;
    QList<OrderShort> order_short;
    Text total_sold;
    Text total_registered;
    Text total_unregistered;
    QList<get_broker_details::FlatBuyerRequest> flat_buyer_request;
    Text offset;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("order_short", order_short);
        f.numberText("total_sold", total_sold);
        f.numberText("total_registered", total_registered);
        f.numberText("total_unregistered", total_unregistered);
        f.list("flat_buyer_request", flat_buyer_request);
        f.text("offset", offset);
    }
};

struct GetSaleBuyerRequest {
    std::optional<ResponseGetSaleBuyerRequest> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_sale_buyer_request

get_sale_buyer_request::GetSaleBuyerRequest getSaleBuyerRequestFromJson(const QByteArray& body);
