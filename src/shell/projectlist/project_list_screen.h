#pragma once

#include <functional>

#include "ui/navigation/screen.h"

class ProjectListScreenView;

// The project-list page of the shell; the view inside does the work.
class ProjectListScreen final : public Screen {
    Q_OBJECT
public:
    // callback: the shell's, run after every successful reply has stored the menu flags.
    explicit ProjectListScreen(std::function<void()> callback, QWidget* parent = nullptr);
    ProjectListScreenView* view() const { return m_view; }

private:
    ProjectListScreenView* m_view;
};
