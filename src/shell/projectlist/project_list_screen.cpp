/*
 * Wraps the project list view in a page that it fills to the edges, and passes the shell's
 * callback on to that view, which does the loading.
 */
#include "shell/projectlist/project_list_screen.h"

#include <QVBoxLayout>

#include "shell/projectlist/project_list_screen_view.h"

ProjectListScreen::ProjectListScreen(std::function<void()> callback, QWidget* parent)
    : Screen(parent)
    , m_view(new ProjectListScreenView(std::move(callback), this)) {
    setObjectName(QStringLiteral("projectListScreen"));
    nameAfter(QStringLiteral("My Projects"), NameFrom::Title); // as the menu names it
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
