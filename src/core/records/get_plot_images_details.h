#pragma once

#include <QList>

#include "core/json_record.h"

// The pictures and descriptions of chosen plots.
namespace get_plot_images_details {

// One picture: its file name in the plot pictures folder and its caption.
struct Images {
    Text name;
    Text title;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.text("title", title);
    }
};

struct PlotDetail {
    Text name;
    Text description;
    QList<Images> images;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.text("description", description);
        f.requiredList("images", images);
    }
};

struct ResponsePlotdrawingimages {
    Text error_code;
    Text msg;
    QList<PlotDetail> plot_details;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("plot_details", plot_details);
    }
};

struct Plotdrawingimages {
    ResponsePlotdrawingimages Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_plot_images_details

get_plot_images_details::Plotdrawingimages plotdrawingimagesFromJson(const QByteArray& body);
