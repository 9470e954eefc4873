#include "ui/views/rccstructure/supplies_openers.h"

#include "ui/views/placeholder/placeholder_page.h"

// Screens still to come open as a page titled after them.

QWidget* openRequestPurchaseOrderView(const ProjectScope&, const QString&, const QString&, const QString&) {
    return new PlaceholderPage(QStringLiteral("RequestPurchaseOrderView"));
}

QWidget* openGrnListingView(const ProjectScope&, const QString&) {
    return new PlaceholderPage(QStringLiteral("GrnListingView"));
}
