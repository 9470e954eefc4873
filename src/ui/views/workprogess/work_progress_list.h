#pragma once

#include "ui/navigation/screen.h"
#include "utils/project_scope.h"

// The project home: one tile per active module of the project and tower.
class WorkProgressList final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name and tower name; then the three invitation links.
    WorkProgressList(const ProjectScope& scope, const QString& contractorMagicLink, const QString& vendMagicLink,
                     const QString& consultantMagicLink, QWidget* parent = nullptr);

    const ProjectScope& scope() const { return m_scope; }

private:
    ProjectScope m_scope;
    QString m_contractorMagicLink;
    QString m_vendMagicLink;
    QString m_consultantMagicLink;
};
