#pragma once

#include <QList>
#include <functional>
#include <optional>

#include "core/project_scope.h"
#include "core/records/get_project_management.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"

class FlowView;
class GridList;
class QPushButton;

// The project home: one tile per active module of the project and tower.
class WorkProgressList final : public Screen {
    Q_OBJECT
public:
    // What a tile's screen is opened with.
    struct TileContext {
        const ProjectScope& scope;
        const QString& contractorMagicLink;
        const QString& vendMagicLink;
        const QString& consultantMagicLink;
        const ProjectStructure& entry;
        // The schedule's set-up-not-done flag: true exactly when the service says "0".
        bool setupNotDone() const { return entry.is_setup_done == QLatin1String("0"); }
    };
    enum class OnReturn { Nothing, Reload, ClearScheduleAndReload };
    // One row of the tile table: the first row whose title matches (and, with needsSetup, whose set-up is
    // done) opens its screen. A row without `open` belongs to a module not built yet and does nothing.
    struct TileRow {
        QString title;
        bool needsSetup = false;
        bool writesFlag = false; // writes "false" to flagRedirectToWorkProgress first
        OnReturn onReturn = OnReturn::Nothing;
        std::function<QWidget*(const TileContext&)> open;
    };
    struct Routes {
        QList<TileRow> tiles;
        std::function<QWidget*(const ProjectScope&)> overview;
        std::function<QWidget*(const QString& projectName, const QString& towerName, const SlabIssueList& issues)>
            issues;
    };
    // The table every module connects its tile in.
    static Routes defaultRoutes();

    // scope: project id, towarId, project name and tower name; then the three invitation links.
    WorkProgressList(const ProjectScope& scope, const QString& contractorMagicLink, const QString& vendMagicLink,
                     const QString& consultantMagicLink, QWidget* parent = nullptr);

    const ProjectScope& scope() const { return m_scope; }
    void setRoutes(Routes routes) { m_routes = std::move(routes); }
    const std::optional<ProjectManagementResponse>& reply() const { return m_reply; }
    // The tiles that are built (those near the visible band).
    QList<GridList*> tiles() const;

    void fetchProjectWorkProgressList();

protected:
    void initState() override;

private:
    void redraw();
    void runTile(const ProjectStructure& entry);
    void openIssues(const ProjectStructure& entry);
    void RequestPurchaseOrderNavigate();
    QWidget* makeCell(int index, QWidget* parent);

    ProjectScope m_scope;
    QString m_contractorMagicLink;
    QString m_vendMagicLink;
    QString m_consultantMagicLink;
    Routes m_routes;
    PageScaffold m_frame;
    Api::Latest m_latest;
    std::optional<ProjectManagementResponse> m_reply;
    QList<ProjectStructure> m_active;
    QPushButton* m_overview;
    FlowView* m_flow;
};
