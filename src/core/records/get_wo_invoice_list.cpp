/*
 * Turns the body of a work-order invoice reply into its record.
 */
#include "core/records/get_wo_invoice_list.h"

GetWoInvoiceList getWoInvoiceListFromJson(const QByteArray& body) {
    return parseBody<GetWoInvoiceList>(body);
}
