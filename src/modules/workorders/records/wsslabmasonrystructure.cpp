/*
 * Turns a link structure reply body into its record through parseBody.
 */
#include "modules/workorders/records/wsslabmasonrystructure.h"

Wsslabmasonrystructure wsslabmasonrystructureFromJson(const QByteArray& body) {
    return parseBody<Wsslabmasonrystructure>(body);
}
