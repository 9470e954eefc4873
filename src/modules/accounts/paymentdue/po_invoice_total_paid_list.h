#pragma once

#include <QList>
#include <QString>

#include "modules/accounts/records/get_payment_details_by_vendor.h"
#include "ui/navigation/screen.h"

// The payments made to a vendor as its account handed them over, with the account's paid total. Fetches nothing.
class PoInvoiceTotalPaidList final : public Screen {
    Q_OBJECT
public:
    PoInvoiceTotalPaidList(const QString& venderName, const QString& towarId, const QString& projectName,
                           const QList<get_payment_details_by_vendor::PaymentHistory>& entries,
                           const QString& totalPaid, QWidget* parent = nullptr);
};
