/*
 * Builds account screens for other modules, which need only the scope and plain arguments and not
 * the screen classes themselves.
 */
#include "modules/accounts/accounts_openers.h"

#include "modules/accounts/account_management_view.h"
#include "modules/accounts/grn_listing_view.h"
#include "modules/accounts/paymentdue/payment_company_list.h"
#include "modules/accounts/paymentdue/po_preview_html.h"
#include "modules/accounts/wo_preview_html.h"

namespace AccountsOpeners {

// Like the other openers, this passes no parent, so the new screen belongs to the caller until it
// is given one. Each call makes a fresh screen; none is cached or shared.
QWidget* accountManagement(const ProjectScope& scope) {
    return new AccountManagementView(scope);
}

QWidget* grnListing(const ProjectScope& scope, const QString& orderId) {
    return new GrnListingView(scope, orderId);
}

QWidget* poPreview(const ProjectScope& scope, const QString& orderId, const QString& poNo) {
    return new PoPreviewHtml(scope, orderId, poNo);
}

QWidget* woPreview(const ProjectScope& scope, const QString& woOrderId, const QString& woOrderNo,
                   const QString& status) {
    return new WoPreviewHtml(scope, woOrderId, woOrderNo, status);
}

QWidget* vendorPayments(const ProjectScope& scope, const QString& venderId, const QString& venderName,
                        const std::optional<QString>& gradeId, bool fromBudget) {
    return new PaymentCompanyList(scope, venderId, venderName, gradeId, fromBudget);
}

} // namespace AccountsOpeners
