/*
 * Parses the reply to a newly added option.
 */
#include "modules/sales/records/lead_other_add.h"

lead_other_add::LaedOtherAdd laedOtherAddFromJson(const QByteArray& body) {
    return parseBody<lead_other_add::LaedOtherAdd>(body);
}
