/*
 * Describes the region reply: a Response object with a code, a message and a list of id and name
 * pairs. Each io lists its struct's JSON keys.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

// The regions (areas) of one location, for the lead form's Area suggestions.
namespace region_list_response {

struct RegionList {
    Text id;
    Text name;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
    }
};

struct ResponseRegionListResponse {
    Text error_code;
    Text msg;
    // An empty list is a valid value, so look at error_code to tell failure from no regions.
    QList<RegionList> region_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("region_list", region_list);
    }
};

struct RegionListResponse {
    std::optional<ResponseRegionListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace region_list_response

region_list_response::RegionListResponse regionListResponseFromJson(const QByteArray& body);
