#pragma once

#include "ui/navigation/screen.h"
#include "utils/project_scope.h"

// The status-of-supply list of purchase orders.
class StatusOfSupplyView final : public Screen {
    Q_OBJECT
public:
    // scope: project id (empty for all projects), towarId, project name ("ALL PROJECT"), origin, tower name.
    explicit StatusOfSupplyView(const ProjectScope& scope, QWidget* parent = nullptr);

    const ProjectScope& scope() const { return m_scope; }

private:
    ProjectScope m_scope;
};
