/*
 * Hands the body to getWoInvoiceListFromJson, so both share one parser.
 */
#include "models/get_po_invoice_list.h"

GetInvoiceList getInvoiceListFromJson(const QByteArray& body) {
    return getWoInvoiceListFromJson(body);
}
