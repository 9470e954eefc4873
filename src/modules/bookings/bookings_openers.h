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
} // namespace BookingsOpeners
