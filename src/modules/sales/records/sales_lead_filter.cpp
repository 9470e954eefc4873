/*
 * Parses a JSON body into the lead list's filter groups.
 */
#include "modules/sales/records/sales_lead_filter.h"

sales_lead_filter::SalesLeadFilter salesLeadFilterFromJson(const QByteArray& body) {
    return parseBody<sales_lead_filter::SalesLeadFilter>(body);
}
