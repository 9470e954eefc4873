/*
 * Delegates to the work order parser, whose record types are aliased here.
 */
#include "modules/accounts/records/get_po_invoice_list.h"

GetInvoiceList getInvoiceListFromJson(const QByteArray& body) {
    return getWoInvoiceListFromJson(body);
}
