/*
 * Fills the whole screen with a PlaceholderPage titled STATUS OF SUPPLIES. The scope is only
 * copied for scope() and does not affect what is drawn.
 */
#include "ui/views/statusofsupply/status_of_supply_view.h"

#include <QVBoxLayout>

#include "ui/views/placeholder/placeholder_page.h"

StatusOfSupplyView::StatusOfSupplyView(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope) {
    setObjectName(QStringLiteral("statusOfSupplyView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PlaceholderPage(QStringLiteral("STATUS OF SUPPLIES"), this));
}
