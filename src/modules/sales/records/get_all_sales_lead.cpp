/*
 * Parses one page of the lead register into its record.
 */
#include "modules/sales/records/get_all_sales_lead.h"

get_all_sales_lead::GetAllSalesLead getAllSalesLeadFromJson(const QByteArray& body) {
    return parseBody<get_all_sales_lead::GetAllSalesLead>(body);
}
