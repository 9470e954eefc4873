#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "modules/accounts/records/get_payment_details_by_vendor.h"

// What the vendor's account shows of its rows: the kinds, the grade and status filters, the paid entries.
namespace PaymentCompanyRules {

using Row = get_payment_details_by_vendor::PaymentHistory;

enum class Kind { Order, Payment, Other };
// "0" an order, "1" a payment, anything else another credit (shown like an order, its amount as a deduction).
Kind kindOf(const Row& row);

// "All", "Open", "Closed", "Due", "Overdue", "Paid", "Unpaid".
const QStringList& statuses();

// The rows of grade `gradeId`, in order: orders and credits of type "2" whose grades hold it. With `zeroIsAll`
// the grade "0" ("All Grades") gives every row, payments included.
QList<Row> byGrade(const QList<Row>& rows, const QString& gradeId, bool zeroIsAll = true);
// The rows that meet `status`, in order; "All" gives every row, any other word no payment.
QList<Row> byStatus(const QList<Row>& rows, const QString& status);
// The name the grade chooser shows for a preset grade: the name of the matching grade of the last row that holds
// it, or `current` when no row does.
QString presetGradeName(const QList<Row>& rows, const QString& gradeId, const QString& current);
// The payments among the shown rows, in order.
QList<Row> paidEntries(const QList<Row>& shown);

} // namespace PaymentCompanyRules
