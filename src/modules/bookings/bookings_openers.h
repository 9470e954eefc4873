#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"
#include "core/records/get_broker_details.h"

// The booking and tenant screens other modules open.
namespace BookingsOpeners {
// The tenant list.
QWidget* tenantManagement(const ProjectScope& scope);
// A booking's details and payment stages; mode "SoldInventory" or the opening list's.
QWidget* bookingDetails(const ProjectScope& scope, const QString& title,
                        const get_broker_details::FlatBuyerRequest& booking, const QString& mode,
                        const QString& membershipFlag);
// A booking's or a tenant's documents.
QWidget* documents(const ProjectScope& scope, const QString& ownerId, const QString& flatFundingType,
                   const QString& mode, const QString& tenantName, const QString& plotSalesFlag);
// A list of bookings in a mode of core/rules/booking_modes.h; gst: amounts with GST; membershipFlag "1": the
// membership layout; plotSalesFlag: handed to the documents.
QWidget* bookingListing(const ProjectScope& scope, const QString& mode, bool gst, const QString& membershipFlag,
                        const QString& plotSalesFlag);
// The cash flow of the project and tower.
QWidget* cashFlow(const ProjectScope& scope, bool gst);
// The buyers behind a sales figure: typeId "1" total sold, "2" received, "3" overdue, "4" to receive;
// totalAmount: the figure, as money.
QWidget* salesBuyersListing(const ProjectScope& scope, const QString& mode, bool gst, const QString& typeId,
                            const QString& totalAmount);
} // namespace BookingsOpeners
