#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/records/get_purchase_order_default_request.h"
#include "modules/accounts/records/get_po_details_by_status.h"

// The rows of a requested order, in line order, line i with the id "i"; the total is price times quantity in
// its shortest form ("50.0"), an empty price counting as 0, and empty when either is not a number.
QList<POformDataArrayList> rowsFromOrder(const get_po_details_by_status::RccBookingHistory& order);
// The lines' unit names, each once, in line order.
QStringList unitChoicesFromOrder(const get_po_details_by_status::RccBookingHistory& order);
// The distinct unit names of a grade-description reply, first of equal names kept.
QStringList distinctUnitNames(const QList<get_purchase_order_default_request::FinishingUnit>& units);
// An edited row's total: two decimals ("50.00") when quantity and price are both given, else "".
QString approvalRowTotal(const QString& quantity, const QString& unitPrice);
// The row "ADD MORE" appends: date and requirement-for of the last row, total "0", the largest id + 1 (a blank
// row with id "0" when there are no rows).
POformDataArrayList addMoreRow(const QList<POformDataArrayList>& rows);

// Marks the slabs named in `castingFor` (cut at ",", trimmed, exact names) and returns them in the order named.
QList<get_purchase_order_default_request::SlabDetail>
markOrderSlabs(QList<get_purchase_order_default_request::SlabDetail>& slabs, const QString& castingFor);

// An order not yet approved ("0", or a state the desk does not know) can be edited.
bool poDetailsReadOnly(const QString& poApproveStatus);

// vender_arr: the chosen vendors' ids, each as {"vendor_id": id}, in the order chosen.
QString venderArrJson(const QStringList& vendorIds);
