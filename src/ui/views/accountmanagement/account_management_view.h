#pragma once

#include "ui/navigation/screen.h"
#include "utils/project_scope.h"

// The approval dashboard of purchase orders, work orders and payments.
class AccountManagementView final : public Screen {
    Q_OBJECT
public:
    // scope: project id (empty for all projects), towarId, project name ("ALL PROJECT"), origin, tower name.
    explicit AccountManagementView(const ProjectScope& scope, QWidget* parent = nullptr);

    const ProjectScope& scope() const { return m_scope; }

private:
    ProjectScope m_scope;
};
