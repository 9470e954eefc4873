/*
 * Parses a reply body into the typed plot listing.
 */
#include "core/records/get_plot_listing.h"

get_plot_listing::GetPlotListing getPlotListingFromJson(const QByteArray& body) {
    return parseBody<get_plot_listing::GetPlotListing>(body);
}
