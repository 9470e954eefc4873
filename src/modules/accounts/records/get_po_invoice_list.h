#pragma once

#include "core/records/get_wo_invoice_list.h"

// The invoices of a purchase order: the same records, keys and order as a work order's.
namespace get_po_invoice_list {

using InvoiceDatum = get_wo_invoice_list::InvoiceDatum;
using ResponseGetInvoiceList = get_wo_invoice_list::ResponseGetWoInvoiceList;
using GetInvoiceList = get_wo_invoice_list::GetWoInvoiceList;

} // namespace get_po_invoice_list

using get_po_invoice_list::GetInvoiceList;
using get_po_invoice_list::ResponseGetInvoiceList;

GetInvoiceList getInvoiceListFromJson(const QByteArray& body);
