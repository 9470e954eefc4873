/*
 * Fills the whole screen with a ProjectListScreenView, using a layout without margins, and moves
 * the callback on to that view unchanged.
 */
#include "ui/views/dashboard/dashboard_screen.h"

#include <QVBoxLayout>

#include "ui/views/dashboard/projectlist_screen.h"

ProjectListScreen::ProjectListScreen(std::function<void()> callback, QWidget* parent)
    : Screen(parent)
    , m_view(new ProjectListScreenView(std::move(callback), this)) {
    setObjectName(QStringLiteral("projectListScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
