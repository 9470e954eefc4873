#pragma once

#include "ui/navigation/screen.h"
#include "utils/project_scope.h"

// The order history over the purchase orders of the user's projects.
class OrderHistoryView final : public Screen {
    Q_OBJECT
public:
    // scope: project id (empty for all projects), towarId, project name ("ALL PROJECT"), origin, tower name.
    explicit OrderHistoryView(const ProjectScope& scope, QWidget* parent = nullptr);

    const ProjectScope& scope() const { return m_scope; }

private:
    ProjectScope m_scope;
};
