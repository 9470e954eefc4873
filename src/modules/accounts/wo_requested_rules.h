#pragma once

#include <QString>

#include "core/json_record.h"
#include "modules/accounts/account_rules.h"

namespace WoRequestedRules {

// "Requested", "Assigned", "Issued" as wo_status "3", "0", "1"; any other word as "0".
QString woStatusFor(const QString& word);
QString titleSuffix(const QString& word);
// Whether the list offers the invoice filter: all but the requested and assigned lists.
bool offersFilter(const QString& word);
AccountRules::Box statusBox(const QString& word, const QString& reApprovedReason);
// Amounts stay hidden unless the reply says "0" (or another word than "1"): a missing flag hides them.
bool masked(const Text& maskFlag);
// "₹**" while masked; "₹ 0" for an empty total, money for a number, "--" for anything else.
QString totalAmountText(bool masked, const Text& valueTotal);
// The label of the re-approval line, or "" when none is shown.
QString reasonLabel(const QString& word, const QString& reApprovedReason);
// "Pending (4)".
QString invoiceEntryText(const QString& name, const QString& count);

} // namespace WoRequestedRules
