#pragma once

#include <QString>

// The modes the booking lists open in, as the sales screens hand them on.
namespace BookingListRules {

inline const QString kSalesRequest = QStringLiteral("SalesRequest");
inline const QString kSoldInventory = QStringLiteral("SoldInventory");
inline const QString kReserve = QStringLiteral("Reserve");
inline const QString kTenantMode = QStringLiteral("TENANAT");

} // namespace BookingListRules
