/*
 * Maps the JSON answer with the payments of a statutory head onto structs: an outer record, the
 * answer with its totals, and one entry per payment. The io templates name the keys for whichever
 * Io type is passed in. Dates are the exception to the plain one-line pairing: they pass through
 * statutoryDate, which converts between text and QDateTime in the direction that Io calls for.
 */
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <optional>
#include <type_traits>

#include "core/json_date_time.h"
#include "core/json_record.h"

namespace budget_statutory_details {
// A payment date: ISO-8601 text, or none (absent, or a text that is no date). Written as yyyy-MM-dd.
template <class Io> void statutoryDate(Io& f, const char* key, std::optional<QDateTime>& v) {
    // Chosen at compile time, so only the matching branch is instantiated. Writing passes a
    // temporary Text made from v, while reading needs a variable that can be filled.
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        // Only the calendar day is written: a value of 2024-03-05 10:30 goes out as 2024-03-05, so
        // the time does not survive a round trip. Without a date, a default Text is passed under
        // the same key.
        f.text(key, v ? Text(v->date().toString(QStringLiteral("yyyy-MM-dd"))) : Text());
    } else {
        Text t;
        f.text(key, t);
        // Assigned in every case, so a date held from before is replaced, also by none.
        v = readDateText(t);
    }
}

// One payment booked against a head.
struct StatutoryDetailsList {
    Text trans_statutory_id;
    Text statutory_id_fk;
    Text trans_statutory_note;
    Text trans_statutory_amount;
    std::optional<QDateTime> trans_statutory_date;
    template <class Io> void io(Io& f) {
        f.text("trans_statutory_id", trans_statutory_id);
        f.text("statutory_id_fk", statutory_id_fk);
        f.text("trans_statutory_note", trans_statutory_note);
        f.numberText("trans_statutory_amount", trans_statutory_amount);
        statutoryDate(f, "trans_statutory_date", trans_statutory_date);
    }
};

struct ResponseBudgetStatutoryDetailsResponse {
    Text error_code;
    Text msg;
    // Totals of the whole answer, under the same four keys as in statutory_response.h; they are
    // taken as sent and not summed from the payments.
    Text total_statutory;
    Text total_amount_paid;
    Text total_amount_incur;
    Text over_budget_amount;
    QList<StatutoryDetailsList> statutory_details_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.numberText("total_statutory", total_statutory);
        f.numberText("total_amount_paid", total_amount_paid);
        f.numberText("total_amount_incur", total_amount_incur);
        f.numberText("over_budget_amount", over_budget_amount);
        f.list("statutory_details_list", statutory_details_list);
    }
};

struct BudgetStatutoryDetailsResponse {
    std::optional<ResponseBudgetStatutoryDetailsResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace budget_statutory_details

using budget_statutory_details::BudgetStatutoryDetailsResponse;
using budget_statutory_details::ResponseBudgetStatutoryDetailsResponse;
using budget_statutory_details::StatutoryDetailsList;

BudgetStatutoryDetailsResponse budgetStatutoryDetailsResponseFromJson(const QByteArray& body);
