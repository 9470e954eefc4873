/*
 * Parses the whole reply, outer "Response" object included, through parseBody.
 */
#include "modules/purchases/records/add_custom_po_unit.h"

add_custom_po_unit::GetFinishingUnit getFinishingUnitFromJson(const QByteArray& body) {
    return parseBody<add_custom_po_unit::GetFinishingUnit>(body);
}
