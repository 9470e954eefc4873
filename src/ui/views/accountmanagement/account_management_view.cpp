/*
 * Fills the screen edge to edge with a placeholder page headed ACCOUNT MANAGEMENT, and keeps a
 * copy of the scope for scope() to return.
 */
#include "ui/views/accountmanagement/account_management_view.h"

#include <QVBoxLayout>

#include "ui/views/placeholder/placeholder_page.h"

AccountManagementView::AccountManagementView(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope) {
    setObjectName(QStringLiteral("accountManagementView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PlaceholderPage(QStringLiteral("ACCOUNT MANAGEMENT"), this));
}
