/*
 * Parses a reply body into the typed pictures and descriptions of plots.
 */
#include "core/records/get_plot_images_details.h"

get_plot_images_details::Plotdrawingimages plotdrawingimagesFromJson(const QByteArray& body) {
    return parseBody<get_plot_images_details::Plotdrawingimages>(body);
}
