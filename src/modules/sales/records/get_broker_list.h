/*
 * Describes one page of brokers with their booking figures and a separate totals record.
 * Identifiers and names go through text and figures through numberText, but all are held as Text,
 * so convert them before adding up.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

// A page of the brokers who brought bookings, with the totals over all of them.
namespace get_broker_list {

// Totals over all brokers, so adding up the rows of one page need not give the same figures.
struct TotalBar {
    Text total_amount;
    Text total_paid;
    Text total_balance;
    template <class Io> void io(Io& f) {
        f.numberText("total_amount", total_amount);
        f.numberText("total_paid", total_paid);
        f.numberText("total_balance", total_balance);
    }
};

struct BrokerList {
    Text broker_id;
    Text broker_total;
    Text company_name;
    Text total_flat;
    Text total_flat_value;
    Text total_paid;
    Text total_balance;
    template <class Io> void io(Io& f) {
        f.text("broker_id", broker_id);
        f.numberText("broker_total", broker_total);
        f.text("company_name", company_name);
        f.numberText("total_flat", total_flat);
        f.numberText("total_flat_value", total_flat_value);
        f.numberText("total_paid", total_paid);
        f.numberText("total_balance", total_balance);
    }
};

struct GetBrokerListResponse {
    Text error_code;
    Text msg;
    QList<BrokerList> broker_list;
    // Optional, unlike the list: a missing totals record can be told apart from one whose figures
    // are empty.
    std::optional<TotalBar> total_bar;
    Text offset;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("broker_list", broker_list);
        f.object("total_bar", total_bar);
        f.text("offset", offset);
    }
};

struct GetBrokerList {
    // Check it before reading either the brokers or the totals.
    std::optional<GetBrokerListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_broker_list

get_broker_list::GetBrokerList getBrokerListFromJson(const QByteArray& body);
