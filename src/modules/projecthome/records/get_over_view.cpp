/*
 * Turns the body of an overview reply into its record.
 */
#include "modules/projecthome/records/get_over_view.h"

GetOverView getOverViewFromJson(const QByteArray& body) {
    return parseBody<GetOverView>(body);
}
