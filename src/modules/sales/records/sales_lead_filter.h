#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

// The filter groups of the lead list; the chosen ones go back to the service as the list's filter text.
namespace sales_lead_filter {

// One value of a group. isChosen is the dialog's own and never written.
struct Detail {
    Text id;
    Text name;
    bool isChosen = false;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
    }
};

// One group. chosenCount counts its chosen values and is never written.
struct FilterList {
    Text name;
    Text id;
    int chosenCount = 0;
    QList<Detail> details;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.text("id", id);
        f.list("details", details);
    }
};

struct SalesLeadFilterResponse {
    Text error_code;
    Text msg;
    QList<FilterList> filter_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("filter_list", filter_list);
    }
};

struct SalesLeadFilter {
    std::optional<SalesLeadFilterResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace sales_lead_filter

sales_lead_filter::SalesLeadFilter salesLeadFilterFromJson(const QByteArray& body);
