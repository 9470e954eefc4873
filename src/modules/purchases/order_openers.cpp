/*
 * Forwards both calls unchanged to AccountsOpeners, so the order lists need not include the
 * accounts module's header themselves.
 */
#include "modules/purchases/order_openers.h"

#include "modules/accounts/accounts_openers.h"

namespace OrderOpeners {

QWidget* grnListing(const ProjectScope& scope, const QString& orderId) {
    return AccountsOpeners::grnListing(scope, orderId);
}

QWidget* poPreview(const ProjectScope& scope, const QString& orderId, const QString& poNo) {
    return AccountsOpeners::poPreview(scope, orderId, poNo);
}

} // namespace OrderOpeners
