#pragma once

#include "ui/navigation/screen.h"
#include "utils/project_scope.h"

// The contract list with its totals bar, of one project or of all projects.
class MyContractsView final : public Screen {
    Q_OBJECT
public:
    // scope: project id (empty for all projects), towarId, project name ("ALL PROJECT"), origin, tower name.
    explicit MyContractsView(const ProjectScope& scope, QWidget* parent = nullptr);

    const ProjectScope& scope() const { return m_scope; }

private:
    ProjectScope m_scope;
};
