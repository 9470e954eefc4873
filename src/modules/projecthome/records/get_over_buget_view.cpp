/*
 * Turns the body of a budget reply into its record.
 */
#include "modules/projecthome/records/get_over_buget_view.h"

GetOverBugetView getOverBugetViewFromJson(const QByteArray& body) {
    return parseBody<GetOverBugetView>(body);
}
