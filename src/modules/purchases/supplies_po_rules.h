#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/json_record.h"
#include "modules/purchases/records/get_po_challan_by_order.h"
#include "modules/purchases/records/get_status_of_supply_list.h"

// The rules of a supplier's purchase-order details: the header texts, the delivery allowance and the entry sent.
namespace SuppliesPoRules {

using OrderLine = get_status_of_supply_list::OrderDetail;
using Delivery = get_po_challan_by_order::ChalanDetail;

struct HeaderTexts {
    QString ordered;   // "100.00 Bags, 2.50 MT"
    QString grades;    // "Cement, Steel"
    QString delivered; // "20.00 Bags, 0.00 MT"
};
// A quantity that is not a number shows as "--".
HeaderTexts headerTexts(const QList<OrderLine>& lines);

// How much more of a grade may be delivered: the first ordered line of the grade with a quantity, plus 20 %,
// less what the recorded deliveries of the grade hold; in hundredths. Nullopt when a quantity it reads is not a
// number.
std::optional<qint64> remainingHundredths(const QList<OrderLine>& lines, const QList<Delivery>& deliveries,
                                          const QString& gradeId);

enum class Submit { AddMore, Partial, Complete };

// What the entry card holds; empty texts are sent as "".
struct Entry {
    QString gradeId;
    QString gradeName;
    QString quantity;
    QString vehicleNo;
    QString challanNo;
    QString deliveryDate; // "dd-MM-yyyy"
    QString remark;
    QString companyId;
    QString contractorName;
    QString workOrderId;
    QString workOrderNo;
};

enum class Verdict { Pass, Refuse, Silent };
struct Check {
    Verdict verdict = Verdict::Pass;
    QString message;
};
// Grade, quantity, vehicle, then the allowance; the first failure wins.
Check checkEntry(const Entry& entry, const QList<OrderLine>& lines, const QList<Delivery>& deliveries);
// The allowance alone: a typed quantity above it is refused ("" passes).
Check checkAllowance(const Entry& entry, const QList<OrderLine>& lines, const QList<Delivery>& deliveries);

// `supplier_details_json`: a list of the one entry, with the keys the submit sends, in their order.
QString supplierDetailsJson(const Entry& entry, Submit submit);

} // namespace SuppliesPoRules
