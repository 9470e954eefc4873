#pragma once

#include <QList>

#include "models/get_team_list.h"
#include "ui/navigation/screen.h"
#include "ui/shared/page_scaffold.h"
#include "utils/project_scope.h"

class QVBoxLayout;

// The people of one project, a tile per company that opens to list its members.
class TeamListView final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId (not used), project name and tower name.
    explicit TeamListView(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchGetTeamList();
    void redraw(const QList<TemaDetail>& companies);

    ProjectScope m_scope;
    PageScaffold m_frame;
    QVBoxLayout* m_list;
};
