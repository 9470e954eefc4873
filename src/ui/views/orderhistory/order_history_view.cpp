/*
 * Fills the whole screen with a PlaceholderPage titled ORDER HISTORY. The scope is only copied for
 * scope() and does not affect what is drawn.
 */
#include "ui/views/orderhistory/order_history_view.h"

#include <QVBoxLayout>

#include "ui/views/placeholder/placeholder_page.h"

OrderHistoryView::OrderHistoryView(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope) {
    setObjectName(QStringLiteral("orderHistoryView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PlaceholderPage(QStringLiteral("ORDER HISTORY"), this));
}
