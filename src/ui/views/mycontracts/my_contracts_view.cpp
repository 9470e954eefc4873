/*
 * Fills the screen with a placeholder page titled MY CONTRACTS; the scope is stored for scope()
 * and has no effect on what is drawn.
 */
#include "ui/views/mycontracts/my_contracts_view.h"

#include <QVBoxLayout>

#include "ui/views/placeholder/placeholder_page.h"

MyContractsView::MyContractsView(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope) {
    setObjectName(QStringLiteral("myContractsView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PlaceholderPage(QStringLiteral("MY CONTRACTS"), this));
}
