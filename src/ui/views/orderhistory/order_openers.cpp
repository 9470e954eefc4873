#include "ui/views/orderhistory/order_openers.h"

#include "ui/views/placeholder/placeholder_page.h"

namespace OrderOpeners {

// Opens as a page titled after the screen until account management provides it.
QWidget* grnListing(const ProjectScope&, const QString&) {
    return new PlaceholderPage(QStringLiteral("GrnListingView"));
}

} // namespace OrderOpeners
