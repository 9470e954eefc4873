#pragma once

#include <QList>
#include <optional>

#include "models/get_team_list.h"
#include "ui/navigation/screen.h"
#include "utils/project_scope.h"

class QStackedWidget;
class QVBoxLayout;

// The people of one project, a tile per company that opens to list its members.
class TeamListView final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId (not used), project name and tower name.
    explicit TeamListView(const ProjectScope& scope, QWidget* parent = nullptr);
    bool isLoaded() const { return m_loaded; }

protected:
    void initState() override;

private:
    void fetchGetTeamList();
    void redraw();

    ProjectScope m_scope;
    std::optional<QList<TemaDetail>> m_companies;
    bool m_loaded = false;
    QStackedWidget* m_body;
    QVBoxLayout* m_list;
};
