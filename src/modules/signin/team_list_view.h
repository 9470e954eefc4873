#pragma once

#include <QList>

#include "core/project_scope.h"
#include "modules/signin/records/get_team_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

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
