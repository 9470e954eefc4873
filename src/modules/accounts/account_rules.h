#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "modules/accounts/records/get_po_details_by_status.h"
#include "modules/accounts/records/get_project_account_management.h"
#include "modules/accounts/records/get_project_account_management_new.h"

namespace AccountRules {

// A count of the dashboard; "--" when the reply lacked it.
QString countText(const Text& count);
// A payment amount: "" (not known yet) stays "", a number is money, anything else "--".
QString paymentAmountText(const Text& amount);
// Whether a payment line opens its vendors: an amount has come.
bool paymentLineOpens(const Text& amount);

struct TowerChoice {
    QList<get_project_account_management::TowarList> towers; // "All Tower" first; empty when the reply has none
    QString selectedName;
};
// The tower choice after a counts reply: the selected name follows the tower whose id is `towarId`.
TowerChoice towerChoice(const QList<get_project_account_management::TowarList>& replyTowers, const QString& towarId,
                        const QString& selectedName);

// The vendors whose name holds `text` in any letter case, in order; all for an empty text.
QList<get_project_account_management_new::Vendor>
filterVendors(const QList<get_project_account_management_new::Vendor>& vendors, const QString& text);
// The amount due of a vendor row: "" gives "₹ 0".
QString dueAmountText(const Text& amount);
// A total read as money, "--" when it is no number.
QString totalText(const QString& total);

// "Verified", "Assigned", "Issued" as po_status "0", "1", "2".
QString poStatusFor(const QString& word);
QString poTitleSuffix(const QString& word);

struct Box {
    QString text;
    QColor fill; // invalid: none
    QColor ink;
    bool bold = false;
};
Box poStateBox(const QString& poStatus, const QString& reApprovedReason);
Box deliveryBox(const QString& orderStatus);
// The P.O. status word of the details screen.
QString poStatusWord(const QString& poStatus);

// "dd-MM-yyyy" shown as "dd MMM yyyy"; a text that does not read is shown as it came.
QString dayMonthYear(const QString& text);
// Whether the verifier's signing date is shown.
bool showsSignDate(const QString& approvedBy, const QString& signDate);
// "10.00 Bag, 4.50 Kg": each line's quantity (ordered or delivered) with two decimals and its unit.
QString quantitiesLine(const QList<get_po_details_by_status::OrderDetail>& lines, bool delivered);
QString gradesLine(const QList<get_po_details_by_status::OrderDetail>& lines);
// A document is a PDF when the text after its last "." is "pdf" in any letter case.
bool isPdf(const QString& fileName);
// The "Generated On" text of a goods-received note, its time as written.
QString generatedOn(const std::optional<QDateTime>& when);

} // namespace AccountRules
