#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "core/project_scope.h"
#include "core/records/get_broker_details.h"

// The booking forms and the booking preview, as other modules open them.
namespace BookingFormsOpeners {

// What the booking form is handed besides the mode and the scope (whose tower name is the title's).
struct BookASaleNamed {
    QString buyerName;
    QString emailId;
    std::optional<get_broker_details::FlatBuyerRequest> flatBuyerRequest;
    std::optional<QStringList> flatNoIds;
    QString flatbuyerid;
    QString flatidfk;
    QString mobileNumber;
    QString strBuyerID;
    QString totalflatAreaCount;
};
// The booking form. mode: "BookNewSale", "Reserve" (with flatBuyerRequest) or "InventoryNew"; any other text is
// "BookNewSale".
QWidget* bookASale(const QString& mode, const ProjectScope& scope, const BookASaleNamed& named = {});

// What the membership form is handed besides the mode and the scope.
struct MembershipNamed {
    std::optional<get_broker_details::FlatBuyerRequest> flatBuyerRequest;
    QString memberShipform; // "1" for a club membership; "0" when empty
    QString strBuyerID;
};
// The club-membership form. mode: "Reserve" (with flatBuyerRequest) fills the form from the booking; any other
// text opens it empty.
QWidget* membership(const QString& mode, const ProjectScope& scope, const MembershipNamed& named = {});

// What the booking preview returns once the booking is approved or rejected there.
inline const QString kDecided = QStringLiteral("decided");
// The after-sale document of a booking request, with its approval or rejection.
QWidget* bookingPreview(const ProjectScope& scope, const get_broker_details::FlatBuyerRequest& booking);

} // namespace BookingFormsOpeners
