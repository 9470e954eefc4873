/*
 * Holds the reply behind the plan and elevation grid: a list of file names and one image_path
 * beside them. Both the outer Response and the list go through the required calls of the Io
 * object, the text fields through the plain one.
 */
#pragma once

#include <QList>

#include "core/json_record.h"

namespace get_plans_elevation {

struct PlansElevation {
    Text image_name;
    template <class Io> void io(Io& f) { f.text("image_name", image_name); }
};

struct ResponseGetPlansElevation {
    Text error_code;
    Text msg;
    QList<PlansElevation> plans_elevation; // required
    Text image_path;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("plans_elevation", plans_elevation);
        f.text("image_path", image_path);
    }
};

struct GetPlansElevation {
    // Held by value rather than in an optional, so there is no empty state to test for.
    ResponseGetPlansElevation Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_plans_elevation

get_plans_elevation::GetPlansElevation getPlansElevationFromJson(const QByteArray& body);
